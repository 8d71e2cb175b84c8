<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>platform::cups</name>
    <message>
        <source>The print service at %1 is not running.</source>
        <translation>El servicio de impresión en %1 no está en marcha.</translation>
    </message>
    <message>
        <source>The print service at %1 did not answer.</source>
        <translation>El servicio de impresión en %1 no respondió.</translation>
    </message>
    <message>
        <source>The connection to the print service at %1 broke off: %2</source>
        <translation>La conexión con el servicio de impresión en %1 se cortó: %2</translation>
    </message>
</context>
<context>
    <name>printersetup::PrinterChoice</name>
    <message>
        <source>Not reported</source>
        <translation>No informado</translation>
    </message>
    <message>
        <source>Default Printer; Ready</source>
        <translation>Impresora predeterminada; lista</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>printersetup::PrinterPropertiesDialog</name>
    <message>
        <source>%1 Properties</source>
        <translation>Propiedades de %1</translation>
    </message>
</context>
<context>
    <name>printersetup::PrinterSetupDialog</name>
    <message>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Printer </source>
        <translation>Impresora </translation>
    </message>
    <message>
        <source>Max[%1]</source>
        <translation>Máx[%1]</translation>
    </message>
    <message>
        <source>Open Printer Properties Failed!</source>
        <translation>¡No se pudieron abrir las propiedades de la impresora!</translation>
    </message>
    <message>
        <source>Open Printer: %1
Failed!</source>
        <translation>Abrir impresora: %1
¡Falló!</translation>
    </message>
    <message>
        <source>The printer choice could not be saved in %1.</source>
        <translation>No se pudo guardar la impresora elegida en %1.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Dos caras</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>&amp;Propiedades...</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Tipo: </translation>
    </message>
    <message>
        <source>Where: </source>
        <translation>Ubicación: </translation>
    </message>
    <message>
        <source>Si&amp;ze: </source>
        <translation>Ta&amp;maño: </translation>
    </message>
    <message>
        <source>&amp;Source: </source>
        <translation>&amp;Bandeja: </translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>Two-sided printing: off</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <source>Flip Long Edge</source>
        <translation>Voltear por el lado largo</translation>
    </message>
    <message>
        <source>Flip Short Edge</source>
        <translation>Voltear por el lado corto</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Draft</source>
        <extracomment>Print quality levels; &quot;Med&quot; is medium</extracomment>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Med</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Printer Has Fixed Resolution</source>
        <translation>La impresora tiene resolución fija</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>It may be busy. Try again in a moment; if it still does not answer, restart it (systemctl restart cups) or ask whoever looks after this computer.</source>
        <translation>Puede estar ocupado. Vuelva a intentarlo en un momento; si sigue sin responder, reinícielo (systemctl restart cups) o pregunte a quien se ocupa de este equipo.</translation>
    </message>
    <message>
        <source>Printing needs the CUPS print service. Check that it is installed and running (systemctl status cups), then open Printer Setup again.</source>
        <translation>Para imprimir hace falta el servicio de impresión CUPS. Compruebe que está instalado y en marcha (systemctl status cups) y vuelva a abrir Configurar impresora.</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation>No hay ninguna impresora configurada en este equipo.</translation>
    </message>
    <message>
        <source>Before you can print, add a printer: open your desktop&apos;s printer settings (Settings, Printers), or the print service&apos;s page at http://localhost:631/admin, and choose Add Printer. Then open Printer Setup again.</source>
        <translation>Antes de imprimir, agregue una impresora: abra la configuración de impresoras de su escritorio (Configuración, Impresoras), o la página del servicio de impresión en http://localhost:631/admin, y elija Agregar impresora. Después vuelva a abrir Configurar impresora.</translation>
    </message>
</context>
</TS>
