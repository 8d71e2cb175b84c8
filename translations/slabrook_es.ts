<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>app</name>
    <message>
        <source>--calculate takes 7 arguments: SHAPE OPTION QUANTITY LENGTH WIDTH HEIGHT WASTE (got %1)</source>
        <translation>--calculate lleva 7 argumentos: SHAPE OPTION QUANTITY LENGTH WIDTH HEIGHT WASTE (se dieron %1)</translation>
    </message>
    <message>
        <source>unknown size option &quot;%1&quot;: use 0 (inches, 8-inch block) or 1 (feet, 12-inch block)</source>
        <translation>opción de medida desconocida &quot;%1&quot;: use 0 (inches: pulgadas, bloque de 8 pulgadas) o 1 (feet: pies, bloque de 12 pulgadas)</translation>
    </message>
    <message>
        <source>%1 takes an output file and a job file: %1 OUT FILE.cej</source>
        <translation>%1 lleva un archivo de salida y un archivo de trabajo: %1 OUT FILE.cej</translation>
    </message>
    <message>
        <source>--print takes a job file, with --printer NAME before it for a named printer</source>
        <translation>--print lleva un archivo de trabajo, con --printer NAME antes para elegir la impresora por su nombre</translation>
    </message>
    <message>
        <source>--printer needs the name of a printer</source>
        <translation>--printer necesita el nombre de una impresora</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 takes no further arguments</source>
        <translation>%1 no lleva más argumentos</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>No se pudo imprimir el informe.</translation>
    </message>
    <message>
        <source>Try &apos;slabrook --help&apos;.</source>
        <translation>Pruebe &apos;slabrook --help&apos;.</translation>
    </message>
    <message>
        <source>Nothing was printed: the job could be read only in part.</source>
        <translation>No se imprimió nada: el trabajo solo se pudo leer en parte.</translation>
    </message>
    <message>
        <source>No default printer is set: name a printer with --printer NAME, or choose one in the window&apos;s Printer Setup.</source>
        <translation>No hay una impresora predeterminada: indique una con --printer NAME, o elija una en Configurar impresora de la ventana.</translation>
    </message>
    <message>
        <source> Nothing was printed: name a printer with --printer NAME, or choose another in the window&apos;s Printer Setup.</source>
        <translation> No se imprimió nada: indique una impresora con --printer NAME, o elija otra en Configurar impresora de la ventana.</translation>
    </message>
    <message>
        <source>unknown shape &quot;%1&quot;: use one of %2</source>
        <translation>forma desconocida &quot;%1&quot;: use una de %2</translation>
    </message>
    <message>
        <source>--section needs a shape: one of %1</source>
        <translation>--section necesita una forma: una de %1</translation>
    </message>
    <message>
        <source>%1 has no size option</source>
        <translation>%1 no tiene opción de tamaño</translation>
    </message>
    <message>
        <source>--option takes 0 or 1, once</source>
        <translation>--option toma 0 o 1, una sola vez</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not NAME=VALUE for %2: the names are %3</source>
        <translation>«%1» no es NAME=VALUE para %2: los nombres son %3</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 se da dos veces</translation>
    </message>
    <message>
        <source>--units takes us or metric, once</source>
        <translation>--units toma us o metric, una sola vez</translation>
    </message>
    <message>
        <source>%1 takes one job file</source>
        <translation>%1 toma un archivo de trabajo</translation>
    </message>
    <message>
        <source>Usage: slabrook [JOBFILE | OPTION]
Estimate concrete for footings, slabs, block walls, columns, stairs, curbs and
gutters, round slabs and post holes.

With no option the program&apos;s window opens, showing JOBFILE (.cej) when one is given.

  --calculate SHAPE OPTION QUANTITY LENGTH WIDTH HEIGHT WASTE
        print the eight figures of one section, one a line: preliminary cubic
        feet and yards, total cubic feet and yards with waste, and the bags of
        40, 60, 80 and 90 lb.
        SHAPE   1 or slab (footing or slab), 2 or block (block fill),
                3 or column (round column or pillar)
        OPTION  0: height in inches (8-inch block), 1: in feet (12-inch block)
        LENGTH and WIDTH in feet; HEIGHT is the thickness, the wall height
        or the diameter; WASTE in percent. Texts are read as typed in the window.
  --section SHAPE [--units us|metric] [--option 0|1] NAME=VALUE...
        print the figures of a section of any shape, its inputs named: in US
        units (the default) the same eight; with --units metric six, the
        preliminary and total cubic metres and the bags of 20, 25, 30 and
        40 kg. Beside quantity (1 when left out) and waste (0 when left out),
        each SHAPE takes these NAMEs; an input left out counts as 0:
          slab      length width (ft), thickness (in; --option 1: ft)
          block     length height (ft; --option 0: 8-inch block, 1: 12-inch)
          column    height (ft), diameter (in; --option 1: ft)
          stairs    steps, rise tread (in), width (ft), landing (in)
          curb      length (ft), curbwidth curbheight gutterwidth flag (in)
          circle    diameter (ft), thickness (in; --option 1: ft)
          posthole  diameter depth postwidth postthickness gravel (in)
        A length also reads as feet and inches: 10&apos; 6&quot;, 10 ft 6 in, 6 1/2&quot;.
        In metric units an input in feet above is in metres and one in inches
        in centimetres, each a plain number; block&apos;s --option 0 is 200 mm
        block and 1 is 300 mm block.
  --summary JOBFILE
        print the job totals the window shows for JOBFILE with the stored prices,
        tax and truck limits: one line per box, its name, a tab and its text
        (txtTJCF, txtTJCY, txtTrucks, txtYC, txtB40 to txtB90, txtTP40 to txtTP90,
        then the bag weights as txtB40.ToolTipText to txtB90.ToolTipText).
        A metric job prints txtTJCM (cubic metres), txtTrucks, txtYC, txtB1 to
        txtB4, txtTP1 to txtTP4, then txtB1.ToolTipText to txtB4.ToolTipText
        (weights in kg).
        Exit code 1 when the file could not be read whole.
  --costs JOBFILE
        print what JOBFILE costs three ways with the stored prices, fees and
        mixture, one line each, fields separated by tabs:
          bags        the best priced bag size, its count, its cost with tax
          readymix    the volume ordered (rounded up to the order increment),
                      the truck loads, the cost with fees and tax
          mixyourown  the mixture&apos;s ratio, its cement bags, sand and stone
                      (cubic yards), the cost with tax (US jobs only)
          cheapest    bags, readymix, mixyourown or none
        An option without a price prints - in its fields. Exit code 1 when the
        file could not be read whole.
  --export-pdf OUT.pdf JOBFILE
        write the estimate report of JOBFILE to OUT.pdf, as File &gt; Export PDF
        does, with the stored print options, printer paper and prices; it ends
        with the costs and the inputs they come from.
  --export-csv OUT.csv JOBFILE
        write the job&apos;s rows, summary figures and the four lines of --costs to
        OUT.csv (UTF-8, plain numbers).
  Every job command speaks the job file&apos;s units: a metric job&apos;s report, CSV and
  summary give cubic metres and the stored metric bags, prices and truck limits.
  --print [--printer NAME] JOBFILE
        print the estimate report of JOBFILE on the stored printer choice, or on
        the printer NAME, or on the default printer when none is stored. Exit
        code 1, and nothing printed, when the job can be read only in part, the
        print service does not answer, the stored printer is no longer
        installed, there is no such printer or no default one. What the printer
        cannot do of the stored choice is said on standard error.
  --help       show this help
  --version    show the version

Examples: slabrook --calculate slab 0 1 10 10 4 5
          slabrook --section stairs steps=3 rise=7 tread=11 width=3
          slabrook --section slab --units metric length=5 width=4 thickness=10
</source>
        <translation>Uso: slabrook [JOBFILE | OPTION]
Estima el concreto para zapatas, losas, muros de bloque, columnas, escaleras, bordillos y
cunetas, losas redondas y hoyos de poste.

Sin opción se abre la ventana del programa, con JOBFILE (.cej) si se da uno.

  --calculate SHAPE OPTION QUANTITY LENGTH WIDTH HEIGHT WASTE
        imprime las ocho cifras de una sección, una por línea: pies y yardas
        cúbicas preliminares, pies y yardas cúbicas totales con el desperdicio,
        y las bolsas de 40, 60, 80 y 90 lb.
        SHAPE   1 o slab (zapata o losa), 2 o block (relleno de bloque),
                3 o column (columna redonda o pilar)
        OPTION  0: alto en pulgadas (bloque de 8 pulgadas), 1: en pies (bloque de 12 pulgadas)
        LENGTH y WIDTH (largo y ancho) en pies; HEIGHT es el grosor, el alto del
        muro o el diámetro; WASTE (desperdicio) en porcentaje. Los textos se leen
        como se escriben en la ventana.
  --section SHAPE [--units us|metric] [--option 0|1] NAME=VALUE...
        imprime las cifras de una sección de cualquier forma, con sus medidas
        nombradas: en unidades de EE. UU. (las predeterminadas) las mismas ocho;
        con --units metric seis, los metros cúbicos preliminares y totales y las
        bolsas de 20, 25, 30 y 40 kg. Además de quantity (1 si se omite) y waste
        (0 si se omite), cada SHAPE toma estos NAME; una medida omitida cuenta
        como 0:
          slab      length width (pies), thickness (pulg; --option 1: pies)
          block     length height (pies; --option 0: bloque de 8 pulg, 1: de 12)
          column    height (pies), diameter (pulg; --option 1: pies)
          stairs    steps, rise tread (pulg), width (pies), landing (pulg)
          curb      length (pies), curbwidth curbheight gutterwidth flag (pulg)
          circle    diameter (pies), thickness (pulg; --option 1: pies)
          posthole  diameter depth postwidth postthickness gravel (pulg)
        Una longitud también se lee en pies y pulgadas: 10&apos; 6&quot;, 10 ft 6 in, 6 1/2&quot;.
        En unidades métricas una medida en pies de arriba va en metros y una en
        pulgadas en centímetros, cada una un número simple; para block,
        --option 0 es bloque de 200 mm y 1 bloque de 300 mm.
  --summary JOBFILE
        imprime los totales del trabajo que la ventana muestra para JOBFILE con los
        precios, el impuesto y los límites del camión guardados: una línea por
        casilla, su nombre, un tabulador y su texto
        (txtTJCF, txtTJCY, txtTrucks, txtYC, txtB40 a txtB90, txtTP40 a txtTP90,
        luego los pesos de las bolsas como txtB40.ToolTipText a txtB90.ToolTipText).
        Un trabajo métrico imprime txtTJCM (metros cúbicos), txtTrucks, txtYC,
        txtB1 a txtB4, txtTP1 a txtTP4, luego txtB1.ToolTipText a
        txtB4.ToolTipText (pesos en kg).
        Código de salida 1 si el archivo no se pudo leer entero.
  --costs JOBFILE
        imprime lo que cuesta JOBFILE de tres maneras con los precios, cargos y
        mezcla guardados, una línea cada una, campos separados por tabuladores:
          bags        el tamaño de bolsa con precio más conveniente, cuántas, su
                      costo con impuesto
          readymix    el volumen pedido (redondeado hacia arriba al incremento de
                      pedido), las cargas del camión, el costo con cargos e impuesto
          mixyourown  la proporción de la mezcla, sus sacos de cemento, arena y
                      grava (yardas cúbicas), el costo con impuesto (solo trabajos
                      de EE. UU.)
          cheapest    bags, readymix, mixyourown o none
        Una opción sin precio imprime - en sus campos. Código de salida 1 si el
        archivo no se pudo leer entero.
  --export-pdf OUT.pdf JOBFILE
        escribe el informe de estimado de JOBFILE en OUT.pdf, como lo hace
        Archivo &gt; Exportar PDF, con las opciones de impresión, el papel y los
        precios guardados; termina con los costos y los datos de los que salen.
  --export-csv OUT.csv JOBFILE
        escribe las filas del trabajo, las cifras del resumen y las cuatro líneas
        de --costs en OUT.csv (UTF-8, números simples).
  Cada orden de trabajo habla en las unidades del archivo: el informe, el CSV y
  el resumen de un trabajo métrico dan metros cúbicos y las bolsas, los precios
  y los límites del camión métricos guardados.
  --print [--printer NAME] JOBFILE
        imprime el informe de estimado de JOBFILE en la impresora guardada, o en
        la impresora NAME, o en la predeterminada si no hay ninguna guardada.
        Código de salida 1, sin imprimir nada, si el trabajo solo se puede leer
        en parte, el servicio de impresión no responde, la impresora guardada ya
        no está instalada, no existe esa impresora o no hay una predeterminada.
        Lo que la impresora no puede hacer de lo guardado se dice en la salida
        de errores.
  --help       muestra esta ayuda
  --version    muestra la versión

Ejemplos: slabrook --calculate slab 0 1 10 10 4 5
          slabrook --section stairs steps=3 rise=7 tread=11 width=3
          slabrook --section slab --units metric length=5 width=4 thickness=10
</translation>
    </message>
    <message>
        <source>The report was made without it.</source>
        <translation>El informe se hizo sin él.</translation>
    </message>
</context>
<context>
    <name>estimator</name>
    <message>
        <source>overflow</source>
        <extracomment>Shown in place of a figure too large to hold</extracomment>
        <translation>desbordamiento</translation>
    </message>
</context>
<context>
    <name>estimator::CostsSummary</name>
    <message>
        <source>%1 bags of %2</source>
        <extracomment>The count of bags of the best priced size: &quot;59.0 bags of #80 lbs&quot;</extracomment>
        <translation>%1 bolsas de %2</translation>
    </message>
    <message>
        <source>%1 in 1 load</source>
        <translation>%1 en 1 carga</translation>
    </message>
    <message>
        <source>%1 in %2 loads</source>
        <translation>%1 en %2 cargas</translation>
    </message>
    <message>
        <source>Delivery %1, short load %2</source>
        <translation>Entrega %1, carga corta %2</translation>
    </message>
    <message>
        <source>%1: %2 bags of cement</source>
        <extracomment>The mixture&apos;s ratio and its 94 lb bags of cement: &quot;1 - 2 - 3: 10 bags of cement&quot;</extracomment>
        <translation>%1: %2 bolsas de cemento</translation>
    </message>
    <message>
        <source>%1 yd³ sand, %2 yd³ stone</source>
        <translation>%1 yd³ de arena, %2 yd³ de piedra</translation>
    </message>
</context>
<context>
    <name>estimator::JobCosts</name>
    <message>
        <source>No bag price</source>
        <translation>Sin precio de bolsa</translation>
    </message>
    <message>
        <source>No ready-mix price</source>
        <translation>Sin precio de concreto premezclado</translation>
    </message>
    <message>
        <source>The order increment must be above 0</source>
        <translation>El incremento de pedido debe ser mayor que 0</translation>
    </message>
    <message>
        <source>The mixture %1 is not in the Mix Your Own table</source>
        <translation>La mezcla %1 no está en la tabla de Haga su propia mezcla</translation>
    </message>
    <message>
        <source>No cement price</source>
        <translation>Sin precio de cemento</translation>
    </message>
    <message>
        <source>No sand price</source>
        <translation>Sin precio de arena</translation>
    </message>
    <message>
        <source>No stone price</source>
        <translation>Sin precio de grava</translation>
    </message>
    <message>
        <source>The cost is beyond what can be shown</source>
        <translation>El costo supera lo que se puede mostrar</translation>
    </message>
    <message>
        <source>Mixing your own is offered in US jobs only</source>
        <translation>Hacer su propia mezcla solo se ofrece en trabajos en unidades de EE. UU.</translation>
    </message>
</context>
<context>
    <name>estimator::JobSectionModel</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>Total Cubic Feet</source>
        <translation>Total de pies cúbicos</translation>
    </message>
    <message>
        <source>Total Cubic Yards</source>
        <translation>Total de yardas cúbicas</translation>
    </message>
    <message>
        <source>Total Cubic Metres</source>
        <translation>Metros cúbicos totales</translation>
    </message>
</context>
<context>
    <name>estimator::JobUnits</name>
    <message>
        <source>metric</source>
        <translation>métricas</translation>
    </message>
    <message>
        <source>US</source>
        <translation>de EE. UU.</translation>
    </message>
</context>
<context>
    <name>estimator::Shapes</name>
    <message>
        <source>Length in feet&apos;</source>
        <translation>Largo en pies&apos;</translation>
    </message>
    <message>
        <source>Width in feet&apos;</source>
        <translation>Ancho en pies&apos;</translation>
    </message>
    <message>
        <source>Height</source>
        <extracomment>The slab&apos;s thickness</extracomment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Height in feet&apos;</source>
        <translation>Alto en pies&apos;</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>Foot/Slab</source>
        <translation>Zapata/Losa</translation>
    </message>
    <message>
        <source>Block Fill</source>
        <translation>Relleno de bloque</translation>
    </message>
    <message>
        <source>8&quot; block</source>
        <translation>bloque de 8&quot;</translation>
    </message>
    <message>
        <source>12&quot; block</source>
        <translation>bloque de 12&quot;</translation>
    </message>
    <message>
        <source>Column/Pillar</source>
        <translation>Columna/Pilar</translation>
    </message>
    <message>
        <source>%1 step</source>
        <extracomment>The steps of stairs in a job list&apos;s Dimensions text</extracomment>
        <translation>%1 escalón</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 escalones</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Escalones</translation>
    </message>
    <message>
        <source>The number of steps, not counting the landing</source>
        <translation>El número de escalones, sin contar el descanso</translation>
    </message>
    <message>
        <source>Rise in inches&quot;</source>
        <translation>Contrahuella en pulgadas&quot;</translation>
    </message>
    <message>
        <source>The height of each step</source>
        <translation>La altura de cada escalón</translation>
    </message>
    <message>
        <source>Tread in inches&quot;</source>
        <translation>Huella en pulgadas&quot;</translation>
    </message>
    <message>
        <source>The depth of each step, front to back</source>
        <translation>La profundidad de cada escalón, de delante atrás</translation>
    </message>
    <message>
        <source>The width of the stairs, side to side</source>
        <translation>El ancho de la escalera, de lado a lado</translation>
    </message>
    <message>
        <source>Landing in inches&quot;</source>
        <translation>Descanso en pulgadas&quot;</translation>
    </message>
    <message>
        <source>The depth of the landing a rise above the top step; 0 for none</source>
        <translation>La profundidad del descanso, una contrahuella por encima del último escalón; 0 si no hay</translation>
    </message>
    <message>
        <source>Curb width in inches&quot;</source>
        <translation>Ancho del bordillo en pulgadas&quot;</translation>
    </message>
    <message>
        <source>The width of the curb at its top</source>
        <translation>El ancho del bordillo en su parte superior</translation>
    </message>
    <message>
        <source>Curb height in inches&quot;</source>
        <translation>Alto del bordillo en pulgadas&quot;</translation>
    </message>
    <message>
        <source>The height of the curb above the flag</source>
        <translation>La altura del bordillo sobre la losa de la cuneta</translation>
    </message>
    <message>
        <source>Gutter width in inches&quot;</source>
        <translation>Ancho de la cuneta en pulgadas&quot;</translation>
    </message>
    <message>
        <source>The width of the whole flag, the curb&apos;s base included</source>
        <translation>El ancho de toda la losa de la cuneta, incluida la base del bordillo</translation>
    </message>
    <message>
        <source>Flag thickness in inches&quot;</source>
        <translation>Grosor de la losa en pulgadas&quot;</translation>
    </message>
    <message>
        <source>The thickness of the gutter&apos;s flag</source>
        <translation>El grosor de la losa de la cuneta</translation>
    </message>
    <message>
        <source>Diameter in feet&apos;</source>
        <translation>Diámetro en pies&apos;</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Hole diameter in inches&quot;</source>
        <translation>Diámetro del hoyo en pulgadas&quot;</translation>
    </message>
    <message>
        <source>Hole depth in inches&quot;</source>
        <translation>Profundidad del hoyo en pulgadas&quot;</translation>
    </message>
    <message>
        <source>Post width in inches&quot;</source>
        <translation>Ancho del poste en pulgadas&quot;</translation>
    </message>
    <message>
        <source>Post thickness in inches&quot;</source>
        <translation>Grosor del poste en pulgadas&quot;</translation>
    </message>
    <message>
        <source>Gravel in inches&quot;</source>
        <translation>Grava en pulgadas&quot;</translation>
    </message>
    <message>
        <source>The depth of gravel under the post</source>
        <translation>La profundidad de la grava bajo el poste</translation>
    </message>
    <message>
        <source>Stairs</source>
        <translation>Escaleras</translation>
    </message>
    <message>
        <source>%1, %2 rise, %3 tread, %4 wide</source>
        <extracomment>A job list&apos;s Dimensions text: %1 the steps (&quot;3 steps&quot;), then rise, tread and width with their units</extracomment>
        <translation>%1, contrahuella %2, huella %3, ancho %4</translation>
    </message>
    <message>
        <source>, %1 landing</source>
        <extracomment>Follows the stairs&apos; Dimensions text when they have a landing</extracomment>
        <translation>, descanso %1</translation>
    </message>
    <message>
        <source>Curb &amp; Gutter</source>
        <translation>Bordillo y cuneta</translation>
    </message>
    <message>
        <source>%1 long, %2 x %3 curb, %4 gutter, %5 flag</source>
        <extracomment>A job list&apos;s Dimensions text: length, curb width, curb height, gutter width, flag thickness</extracomment>
        <translation>largo %1, bordillo %2 x %3, cuneta %4, losa %5</translation>
    </message>
    <message>
        <source>Circle Slab</source>
        <translation>Losa circular</translation>
    </message>
    <message>
        <source>%1 across, %2 thick</source>
        <extracomment>A job list&apos;s Dimensions text: diameter, thickness</extracomment>
        <translation>diámetro %1, grosor %2</translation>
    </message>
    <message>
        <source>Post Hole</source>
        <translation>Hoyo de poste</translation>
    </message>
    <message>
        <source>%1 hole, %2 deep, %3 x %4 post</source>
        <extracomment>A job list&apos;s Dimensions text: hole diameter, depth, post width and thickness</extracomment>
        <translation>hoyo de %1, profundidad %2, poste %3 x %4</translation>
    </message>
    <message>
        <source>, %1 gravel</source>
        <extracomment>Follows the post hole&apos;s Dimensions text when there is gravel under the post</extracomment>
        <translation>, grava %1</translation>
    </message>
    <message>
        <source>Stairs need at least 1 step.</source>
        <translation>La escalera necesita al menos 1 escalón.</translation>
    </message>
    <message>
        <source>The post is larger than the hole.</source>
        <translation>El poste es más grande que el hoyo.</translation>
    </message>
    <message>
        <source>The gravel is deeper than the hole.</source>
        <translation>La grava es más profunda que el hoyo.</translation>
    </message>
    <message>
        <source>cm</source>
        <extracomment>The size option of a thickness or diameter in centimetres</extracomment>
        <translation>cm</translation>
    </message>
    <message>
        <source>m</source>
        <extracomment>The size option of a thickness or diameter in metres</extracomment>
        <translation>m</translation>
    </message>
    <message>
        <source>200 mm block</source>
        <translation>bloque de 200 mm</translation>
    </message>
    <message>
        <source>300 mm block</source>
        <translation>bloque de 300 mm</translation>
    </message>
    <message>
        <source>%1 m</source>
        <extracomment>A length in metres in a job list&apos;s Dimensions text</extracomment>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <extracomment>A length in centimetres in a job list&apos;s Dimensions text</extracomment>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>Length in m</source>
        <translation>Largo en m</translation>
    </message>
    <message>
        <source>Width in m</source>
        <translation>Ancho en m</translation>
    </message>
    <message>
        <source>Height in m</source>
        <translation>Alto en m</translation>
    </message>
    <message>
        <source>Rise in cm</source>
        <translation>Contrahuella en cm</translation>
    </message>
    <message>
        <source>Tread in cm</source>
        <translation>Huella en cm</translation>
    </message>
    <message>
        <source>Landing in cm</source>
        <translation>Descanso en cm</translation>
    </message>
    <message>
        <source>Curb width in cm</source>
        <translation>Ancho del bordillo en cm</translation>
    </message>
    <message>
        <source>Curb height in cm</source>
        <translation>Alto del bordillo en cm</translation>
    </message>
    <message>
        <source>Gutter width in cm</source>
        <translation>Ancho de la cuneta en cm</translation>
    </message>
    <message>
        <source>Flag thickness in cm</source>
        <translation>Grosor de la losa en cm</translation>
    </message>
    <message>
        <source>Diameter in m</source>
        <translation>Diámetro en m</translation>
    </message>
    <message>
        <source>Hole diameter in cm</source>
        <translation>Diámetro del hoyo en cm</translation>
    </message>
    <message>
        <source>Hole depth in cm</source>
        <translation>Profundidad del hoyo en cm</translation>
    </message>
    <message>
        <source>Post width in cm</source>
        <translation>Ancho del poste en cm</translation>
    </message>
    <message>
        <source>Post thickness in cm</source>
        <translation>Grosor del poste en cm</translation>
    </message>
    <message>
        <source>Gravel in cm</source>
        <translation>Grava en cm</translation>
    </message>
</context>
<context>
    <name>jobdocument</name>
    <message>
        <source>Change Tax</source>
        <translation>Cambiar impuesto</translation>
    </message>
    <message>
        <source>Change Truck Minimum</source>
        <translation>Cambiar mínimo del camión</translation>
    </message>
    <message>
        <source>Change Truck Maximum</source>
        <translation>Cambiar máximo del camión</translation>
    </message>
    <message>
        <source>Change Truck Cost Per Yard</source>
        <translation>Cambiar costo del camión por yarda</translation>
    </message>
    <message>
        <source>Change #40 lbs Price</source>
        <translation>Cambiar precio de #40 lbs</translation>
    </message>
    <message>
        <source>Change #60 lbs Price</source>
        <translation>Cambiar precio de #60 lbs</translation>
    </message>
    <message>
        <source>Change #80 lbs Price</source>
        <translation>Cambiar precio de #80 lbs</translation>
    </message>
    <message>
        <source>Change #90 lbs Price</source>
        <translation>Cambiar precio de #90 lbs</translation>
    </message>
    <message>
        <source>The job could not be exported to %1: %2</source>
        <translation>No se pudo exportar el trabajo a %1: %2</translation>
    </message>
    <message>
        <source>%1 is the job file the export is made from; writing the export there would replace the job. Choose another file.</source>
        <translation>%1 es el archivo de trabajo del que se hace la exportación; escribir allí la exportación reemplazaría el trabajo. Elija otro archivo.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made.</source>
        <translation>No se pudo crear el archivo de bloqueo %1.</translation>
    </message>
    <message>
        <source>Change Order Increment</source>
        <translation>Cambiar incremento de pedido</translation>
    </message>
    <message>
        <source>Change Delivery Fee</source>
        <translation>Cambiar cargo de entrega</translation>
    </message>
    <message>
        <source>Change Short Load Threshold</source>
        <translation>Cambiar umbral de carga corta</translation>
    </message>
    <message>
        <source>Change Short Load Fee</source>
        <translation>Cambiar cargo por carga corta</translation>
    </message>
    <message>
        <source>Change Cement Bag Price</source>
        <translation>Cambiar precio del saco de cemento</translation>
    </message>
    <message>
        <source>Change Sand Price</source>
        <translation>Cambiar precio de la arena</translation>
    </message>
    <message>
        <source>Change Stone Price</source>
        <translation>Cambiar precio de la grava</translation>
    </message>
    <message>
        <source>Change Mixture</source>
        <translation>Cambiar mezcla</translation>
    </message>
</context>
<context>
    <name>jobdocument::AddSectionEdit</name>
    <message>
        <source>Add Section</source>
        <translation>Agregar sección</translation>
    </message>
</context>
<context>
    <name>jobdocument::CombineEdit</name>
    <message>
        <source>Combine Job File</source>
        <translation>Combinar archivo de trabajo</translation>
    </message>
</context>
<context>
    <name>jobdocument::JobDocument</name>
    <message>
        <source>Edit Quantity</source>
        <translation>Cambiar cantidad</translation>
    </message>
    <message>
        <source>The job has no file name yet.</source>
        <translation>El trabajo todavía no tiene nombre de archivo.</translation>
    </message>
    <message>
        <source>This job is in %1 units and has sections. Units can be changed only in an empty job, so that no figure is ever converted: start a new job to work in %2 units.</source>
        <translation>Este trabajo está en unidades %1 y tiene secciones. Las unidades solo se pueden cambiar en un trabajo vacío, para que ninguna cifra se convierta nunca: empiece un trabajo nuevo para trabajar en unidades %2.</translation>
    </message>
    <message>
        <source>%1 is a job in %2 units, and this job is in %3 units. Sections are never converted from one to the other, so the file was not combined.</source>
        <translation>%1 es un trabajo en unidades %2 y este trabajo está en unidades %3. Las secciones nunca se convierten de unas a otras, así que el archivo no se combinó.</translation>
    </message>
    <message>
        <source>Metric Units</source>
        <translation>Unidades métricas</translation>
    </message>
    <message>
        <source>US Units</source>
        <translation>Unidades de EE. UU.</translation>
    </message>
    <message>
        <source>Job Details</source>
        <translation>Datos del trabajo</translation>
    </message>
</context>
<context>
    <name>jobdocument::MoveSectionEdit</name>
    <message>
        <source>Move Row Up</source>
        <translation>Subir fila</translation>
    </message>
    <message>
        <source>Move Row Down</source>
        <translation>Bajar fila</translation>
    </message>
    <message>
        <source>Move Rows Up</source>
        <translation>Subir filas</translation>
    </message>
    <message>
        <source>Move Rows Down</source>
        <translation>Bajar filas</translation>
    </message>
</context>
<context>
    <name>jobdocument::RemoveAllSectionsEdit</name>
    <message>
        <source>Remove All</source>
        <translation>Quitar todo</translation>
    </message>
</context>
<context>
    <name>jobdocument::RemoveSectionEdit</name>
    <message>
        <source>Remove Row</source>
        <translation>Quitar fila</translation>
    </message>
    <message>
        <source>Remove Rows</source>
        <translation>Quitar filas</translation>
    </message>
</context>
<context>
    <name>jobfiles</name>
    <message>
        <source>The job could not be saved to %1: %2</source>
        <translation>No se pudo guardar el trabajo en %1: %2</translation>
    </message>
    <message>
        <source>The job file %1 is damaged: %2</source>
        <translation>El archivo de trabajo %1 está dañado: %2</translation>
    </message>
    <message>
        <source>%1 section was read</source>
        <translation>se leyó %1 sección</translation>
    </message>
    <message>
        <source>%1 sections were read</source>
        <translation>se leyeron %1 secciones</translation>
    </message>
    <message>
        <source>; %1 empty record was left out</source>
        <translation>; se omitió %1 registro vacío</translation>
    </message>
    <message>
        <source>; %1 empty records were left out</source>
        <translation>; se omitieron %1 registros vacíos</translation>
    </message>
    <message>
        <source>; %1 over-long field was cut short</source>
        <translation>; se recortó %1 campo demasiado largo</translation>
    </message>
    <message>
        <source>; %1 over-long fields were cut short</source>
        <translation>; se recortaron %1 campos demasiado largos</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a device or a socket)</source>
        <translation>no es un archivo normal (es una tubería, un dispositivo o un socket)</translation>
    </message>
    <message>
        <source>%1 bytes (%2)</source>
        <translation>%1 bytes (%2)</translation>
    </message>
    <message>
        <source>The job file %1 could not be opened: %2.</source>
        <translation>No se pudo abrir el archivo de trabajo %1: %2.</translation>
    </message>
    <message>
        <source>The job file %1 could not be opened: %2</source>
        <translation>No se pudo abrir el archivo de trabajo %1: %2</translation>
    </message>
    <message>
        <source>The job file %1 was not opened: it is %2, larger than any job the program writes (at most %3).</source>
        <translation>No se abrió el archivo de trabajo %1: tiene %2, más que cualquier trabajo que el programa escribe (como máximo %3).</translation>
    </message>
    <message>
        <source>The job file %1 could not be read to its end: %2</source>
        <translation>No se pudo leer el archivo de trabajo %1 hasta el final: %2</translation>
    </message>
    <message>
        <source>The job file %1 is in UTF-16 and is cut off or damaged, so it was not opened.</source>
        <translation>El archivo de trabajo %1 está en UTF-16 y está cortado o dañado, así que no se abrió.</translation>
    </message>
    <message>
        <source>; %1 NUL byte was dropped</source>
        <translation>; se descartó %1 byte NUL</translation>
    </message>
    <message>
        <source>; %1 NUL bytes were dropped</source>
        <translation>; se descartaron %1 bytes NUL</translation>
    </message>
    <message>
        <source>; %1 record did not have exactly 31 fields on its line</source>
        <translation>; %1 registro no tenía exactamente 31 campos en su línea</translation>
    </message>
    <message>
        <source>; %1 records did not have exactly 31 fields on their line</source>
        <translation>; %1 registros no tenían exactamente 31 campos en su línea</translation>
    </message>
    <message>
        <source>%1 section was read before that; the rest of the file was left out.</source>
        <translation>Antes de eso se leyó %1 sección; el resto del archivo se dejó fuera.</translation>
    </message>
    <message>
        <source>%1 sections were read before that; the rest of the file was left out.</source>
        <translation>Antes de eso se leyeron %1 secciones; el resto del archivo se dejó fuera.</translation>
    </message>
    <message>
        <source>; %1 section in other units than the job&apos;s was left out</source>
        <translation>; se omitió %1 sección en unidades distintas de las del trabajo</translation>
    </message>
    <message>
        <source>; %1 sections in other units than the job&apos;s were left out</source>
        <translation>; se omitieron %1 secciones en unidades distintas de las del trabajo</translation>
    </message>
</context>
<context>
    <name>jobwidgets</name>
    <message>
        <source>Use %1</source>
        <extracomment>The tool tip of a box holding text that is no number: %1 is 2.5 as this desktop writes it</extracomment>
        <translation>Use %1</translation>
    </message>
    <message>
        <source>Use %1 or 10&apos; 6&quot;</source>
        <extracomment>The tool tip of a length box holding text that is no length: %1 is 2.5 as this desktop writes it</extracomment>
        <translation>Use %1 o 10&apos; 6&quot;</translation>
    </message>
</context>
<context>
    <name>jobwidgets::JobCostsPanel</name>
    <message>
        <source>Premixed Bags</source>
        <translation>En bolsas</translation>
    </message>
    <message>
        <source>Bag prices are set
with the totals.</source>
        <translation>Los precios de bolsa
están en los totales.</translation>
    </message>
    <message>
        <source>Ready-Mix</source>
        <translation>Premezclado</translation>
    </message>
    <message>
        <source>Fee/Load</source>
        <translation>Por carga</translation>
    </message>
    <message>
        <source>Delivery fee for each truck load</source>
        <translation>Tarifa de entrega por cada carga de camión</translation>
    </message>
    <message>
        <source>Short Fee</source>
        <translation>Recargo</translation>
    </message>
    <message>
        <source>Fee for an order below the short-load size</source>
        <translation>Tarifa de un pedido menor que la carga corta</translation>
    </message>
    <message>
        <source>Mix Your Own</source>
        <translation>Haga su propia mezcla</translation>
    </message>
    <message>
        <source>The Mix Your Own mixture, by its ratio of cement, sand and stone</source>
        <translation>La mezcla de Haga su propia mezcla, por su proporción de cemento, arena y piedra</translation>
    </message>
    <message>
        <source>Cement</source>
        <translation>Cemento</translation>
    </message>
    <message>
        <source>Price of a 94 lb bag of cement</source>
        <translation>Precio de una bolsa de cemento de 94 lb</translation>
    </message>
    <message>
        <source>Sand yd³</source>
        <translation>Arena yd³</translation>
    </message>
    <message>
        <source>Price of sand per cubic yard</source>
        <translation>Precio de la arena por yarda cúbica</translation>
    </message>
    <message>
        <source>Stone yd³</source>
        <translation>Piedra yd³</translation>
    </message>
    <message>
        <source>Price of stone per cubic yard</source>
        <translation>Precio de la piedra por yarda cúbica</translation>
    </message>
    <message>
        <source>Mixture</source>
        <translation>Mezcla</translation>
    </message>
    <message>
        <source>Step m³</source>
        <translation>Paso m³</translation>
    </message>
    <message>
        <source>Step yd³</source>
        <translation>Paso yd³</translation>
    </message>
    <message>
        <source>Ready-mix is ordered in steps of this many cubic metres</source>
        <translation>El premezclado se pide en pasos de estos metros cúbicos</translation>
    </message>
    <message>
        <source>Ready-mix is ordered in steps of this many cubic yards</source>
        <translation>El premezclado se pide en pasos de estas yardas cúbicas</translation>
    </message>
    <message>
        <source>Short m³</source>
        <translation>Corta m³</translation>
    </message>
    <message>
        <source>Short yd³</source>
        <translation>Corta yd³</translation>
    </message>
    <message>
        <source>An order below this many cubic metres pays the short-load fee</source>
        <translation>Un pedido de menos metros cúbicos paga la tarifa de carga corta</translation>
    </message>
    <message>
        <source>An order below this many cubic yards pays the short-load fee</source>
        <translation>Un pedido de menos yardas cúbicas paga la tarifa de carga corta</translation>
    </message>
    <message>
        <source>No way is priced yet</source>
        <translation>Todavía no hay ninguna opción con precio</translation>
    </message>
    <message>
        <source>The cheapest way</source>
        <translation>La opción más barata</translation>
    </message>
    <message>
        <source>Cheapest: %1, %2</source>
        <translation>Más barato: %1, %2</translation>
    </message>
</context>
<context>
    <name>jobwidgets::JobDetailsDialog</name>
    <message>
        <source>Job Details</source>
        <translation>Datos del trabajo</translation>
    </message>
    <message>
        <source>Customer &amp;name:</source>
        <translation>&amp;Nombre del cliente:</translation>
    </message>
    <message>
        <source>Customer &amp;address:</source>
        <translation>&amp;Dirección del cliente:</translation>
    </message>
    <message>
        <source>Job &amp;site:</source>
        <translation>&amp;Lugar de la obra:</translation>
    </message>
    <message>
        <source>Print this date</source>
        <translation>Imprimir esta fecha</translation>
    </message>
    <message>
        <source>Without a date, the report prints the day it is printed.</source>
        <translation>Sin fecha, el informe muestra el día en que se imprime.</translation>
    </message>
    <message>
        <source>The job gives its date as &quot;%1&quot;, which is no date this window can show. It is kept unless you set a date here.</source>
        <translation>El trabajo da como fecha &quot;%1&quot;, que esta ventana no puede mostrar como fecha. Se conserva salvo que fije aquí una fecha.</translation>
    </message>
    <message>
        <source>Estimate &amp;date:</source>
        <translation>&amp;Fecha del presupuesto:</translation>
    </message>
    <message>
        <source>Estimate n&amp;umber:</source>
        <translation>Nú&amp;mero del presupuesto:</translation>
    </message>
    <message>
        <source>N&amp;otes and terms:</source>
        <translation>N&amp;otas y condiciones:</translation>
    </message>
    <message>
        <source>Texts are kept as typed, except that a double quote &quot; is kept as ” (the job file cannot hold &quot;).</source>
        <translation>Los textos se guardan tal como se escriben, salvo que una comilla doble &quot; se guarda como ” (el archivo del trabajo no admite &quot;).</translation>
    </message>
</context>
<context>
    <name>jobwidgets::JobSectionList</name>
    <message>
        <source>Job sections</source>
        <translation>Secciones del trabajo</translation>
    </message>
    <message>
        <source>Move selected row up</source>
        <translation>Subir la fila seleccionada</translation>
    </message>
    <message>
        <source>Move selected row down</source>
        <translation>Bajar la fila seleccionada</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Remove all?</source>
        <translation>¿Quitar todo?</translation>
    </message>
    <message>
        <source>Please confirm you want to remove all from list?</source>
        <translation>¿Confirma que quiere quitar todo de la lista?</translation>
    </message>
    <message>
        <source>Edit Quantity of:
%1
%2</source>
        <translation>Cambiar la cantidad de:
%1
%2</translation>
    </message>
    <message>
        <source>Edit Quantity</source>
        <translation>Cambiar cantidad</translation>
    </message>
</context>
<context>
    <name>jobwidgets::JobTotalsPanel</name>
    <message>
        <source>Tax percent on the dollar</source>
        <translation>Porcentaje de impuesto por dólar</translation>
    </message>
    <message>
        <source>Total Job Cubic Feet</source>
        <translation>Total de pies cúbicos del trabajo</translation>
    </message>
    <message>
        <source>Total Job Cubic Yards</source>
        <translation>Total de yardas cúbicas del trabajo</translation>
    </message>
    <message>
        <source>Tax % ot $</source>
        <extracomment>Tax percent on the dollar (&quot;ot&quot; stands for &quot;on the&quot;)</extracomment>
        <translation>% de impuesto sobre $</translation>
    </message>
    <message>
        <source>Truck Minimum - MaximumYardage</source>
        <translation>Yardas mínimas - máximas por camión</translation>
    </message>
    <message>
        <source>Trucks</source>
        <translation>Camiones</translation>
    </message>
    <message>
        <source>Truck Cost Per Yard</source>
        <translation>Costo del camión por yarda</translation>
    </message>
    <message>
        <source>Estimate Truck Yardage Cost</source>
        <translation>Costo estimado de las yardas del camión</translation>
    </message>
    <message>
        <source>Individual Cost Per Bag of Concrete</source>
        <translation>Costo por bolsa de concreto</translation>
    </message>
    <message>
        <source>Total Cost Per Bags of Concrete</source>
        <translation>Costo total de las bolsas de concreto</translation>
    </message>
    <message>
        <source>Total Job Cubic Metres</source>
        <translation>Total de metros cúbicos del trabajo</translation>
    </message>
    <message>
        <source>Truck Minimum - Maximum m³</source>
        <translation>m³ mínimos - máximos por camión</translation>
    </message>
    <message>
        <source>Truck Cost Per m³</source>
        <translation>Costo del camión por m³</translation>
    </message>
    <message>
        <source>Estimate Truck m³ Cost</source>
        <translation>Costo estimado de los m³ del camión</translation>
    </message>
</context>
<context>
    <name>jobwidgets::SectionEntryPanel</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Total Cubic Yards</source>
        <translation>Total de yardas cúbicas</translation>
    </message>
    <message>
        <source>Waste %</source>
        <translation>Desperdicio %</translation>
    </message>
    <message>
        <source>Waste percent</source>
        <translation>Porcentaje de desperdicio</translation>
    </message>
    <message>
        <source>Preliminary CF</source>
        <translation>CF preliminar</translation>
    </message>
    <message>
        <source>Preliminary Cubic Feet</source>
        <translation>Pies cúbicos preliminares</translation>
    </message>
    <message>
        <source>Preliminary CY</source>
        <translation>CY preliminar</translation>
    </message>
    <message>
        <source>Preliminary Cubic Yards</source>
        <translation>Yardas cúbicas preliminares</translation>
    </message>
    <message>
        <source>Total CF</source>
        <translation>CF total</translation>
    </message>
    <message>
        <source>Total Cubic Feet</source>
        <translation>Total de pies cúbicos</translation>
    </message>
    <message>
        <source>Total CY</source>
        <translation>CY total</translation>
    </message>
    <message>
        <source>Preliminary Cubic Metres</source>
        <translation>Metros cúbicos preliminares</translation>
    </message>
    <message>
        <source>Total Cubic Metres</source>
        <translation>Metros cúbicos totales</translation>
    </message>
    <message>
        <source>Preliminary m³</source>
        <translation>m³ preliminares</translation>
    </message>
    <message>
        <source>Total m³</source>
        <translation>m³ totales</translation>
    </message>
</context>
<context>
    <name>mixyourown</name>
    <message>
        <source>Mix Your Own - Concrete Estimate Report</source>
        <translation>Haga su propia mezcla - Informe de estimado de concreto</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Mix Your Own.pdf</source>
        <extracomment>The file name an export of the mixtures proposes</extracomment>
        <translation>Haga su propia mezcla.pdf</translation>
    </message>
</context>
<context>
    <name>mixyourown::MixYourOwnActions</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar co&amp;mo...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <source>E&amp;xport PDF...</source>
        <translation>E&amp;xportar PDF...</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>Opciones de impresión</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>Configurar im&amp;presora</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Add New Mixture</source>
        <translation>&amp;Agregar mezcla nueva</translation>
    </message>
    <message>
        <source>Add Si&amp;milar Mixture</source>
        <translation>Agregar mezcla &amp;parecida</translation>
    </message>
    <message>
        <source>&amp;Edit Ratio Mixture</source>
        <translation>&amp;Cambiar proporción de la mezcla</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>&amp;Borrar elemento</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
</context>
<context>
    <name>mixyourown::MixYourOwnSession</name>
    <message>
        <source>Mix Your Own Files (*.txt)</source>
        <translation>Archivos de mezclas propias (*.txt)</translation>
    </message>
    <message>
        <source>Mix Your Own</source>
        <translation>Haga su propia mezcla</translation>
    </message>
    <message>
        <source>The mixture file could not be read:
%1

%2

The built-in mixtures are shown instead.</source>
        <translation>No se pudo leer el archivo de mezclas:
%1

%2

Se muestran las mezclas incluidas en su lugar.</translation>
    </message>
    <message>
        <source>The file could not be read when it was opened and was left as it was.</source>
        <translation>El archivo no se pudo leer cuando se abrió y se dejó como estaba.</translation>
    </message>
    <message>
        <source>Replace the mixture file?</source>
        <translation>¿Reemplazar el archivo de mezclas?</translation>
    </message>
    <message>
        <source>The mixture file
%1
could not be read when it was opened, so the mixtures shown are not the ones it holds.

Replace it with the mixtures shown? The file as it is now is kept as
%2</source>
        <translation>El archivo de mezclas
%1
no se pudo leer cuando se abrió, así que las mezclas mostradas no son las que tiene.

¿Reemplazarlo con las mezclas mostradas? El archivo como está ahora se guarda como
%2</translation>
    </message>
    <message>
        <source>Mixtures not saved</source>
        <translation>Mezclas no guardadas</translation>
    </message>
    <message>
        <source>The mixtures could not be saved to
%1

%2</source>
        <translation>No se pudieron guardar las mezclas en
%1

%2</translation>
    </message>
    <message>
        <source>Create new mix your own list?</source>
        <translation>¿Crear una lista nueva de mezclas propias?</translation>
    </message>
    <message>
        <source>This will clear all current mixtures.

Do you want to create a new (mix your own) mixture list?

</source>
        <translation>Esto borrará todas las mezclas actuales.

¿Quiere crear una lista nueva de mezclas propias?

</translation>
    </message>
    <message>
        <source>Open Mixes File</source>
        <translation>Abrir archivo de mezclas</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>The mixtures could not be saved to
%1

%2

Close without saving them?</source>
        <translation>No se pudieron guardar las mezclas en
%1

%2

¿Cerrar sin guardarlas?</translation>
    </message>
    <message>
        <source>Mixture file changed</source>
        <translation>El archivo de mezclas cambió</translation>
    </message>
    <message>
        <source>The mixture file
%1
was changed by another program after it was read here.

Yes replaces it with the mixtures shown here.
No keeps the file as it is now and shows its mixtures instead of these.
Cancel writes nothing.</source>
        <translation>Otro programa cambió el archivo de mezclas
%1
después de que se leyó aquí.

Sí lo reemplaza con las mezclas que se muestran aquí.
No conserva el archivo como está ahora y muestra sus mezclas en lugar de estas.
Cancelar no escribe nada.</translation>
    </message>
</context>
<context>
    <name>mixyourown::MixYourOwnWindow</name>
    <message>
        <source>Number of Yards (%1)</source>
        <translation>Número de yardas (%1)</translation>
    </message>
    <message>
        <source>Mix Your Own</source>
        <translation>Haga su propia mezcla</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>Opciones de impresión</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>No printer could be found!</source>
        <translation>¡No se encontró ninguna impresora!</translation>
    </message>
    <message>
        <source>No printer could be found!
Please install a printer to continue.</source>
        <translation>¡No se encontró ninguna impresora!
Instale una impresora para continuar.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>%1 is not available in this build.</source>
        <translation>%1 no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Mix Your Own (US units)</source>
        <translation>Haga su propia mezcla (unidades de EE. UU.)</translation>
    </message>
    <message>
        <source>Mix Your Own works in US units (cubic yards, 94 lb cement bags) for now; this job is metric.</source>
        <translation>Haga su propia mezcla trabaja por ahora en unidades de EE. UU. (yardas cúbicas, bolsas de cemento de 94 lb); este trabajo es métrico.</translation>
    </message>
</context>
<context>
    <name>mixyourown::MixtureModel</name>
    <message>
        <source>Concrete Ratio</source>
        <translation>Proporción del concreto</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yardas</translation>
    </message>
    <message>
        <source>Cement Type 1 (94 lb bags)</source>
        <translation>Cemento tipo 1 (bolsas de 94 lb)</translation>
    </message>
    <message>
        <source>Sand (cu yds)</source>
        <translation>Arena (cu yds)</translation>
    </message>
    <message>
        <source>Stone (cu yds)</source>
        <translation>Piedra (cu yds)</translation>
    </message>
    <message>
        <source>Est. Water (gal)</source>
        <translation>Agua est. (gal)</translation>
    </message>
    <message>
        <source>Strength or Use</source>
        <translation>Resistencia o uso</translation>
    </message>
</context>
<context>
    <name>mixyourown::RatioEditorDialog</name>
    <message>
        <source>Water is aprox. 6 gallons per 1 cu foot of cement
One (94lb) bag of cement = 1 cu foot of cement</source>
        <translation>El agua es aprox. 6 galones por 1 pie cúbico de cemento
Una bolsa de cemento (94lb) = 1 pie cúbico de cemento</translation>
    </message>
    <message>
        <source>Edit Mix Your Own Ratio</source>
        <translation>Cambiar proporción de su propia mezcla</translation>
    </message>
    <message>
        <source>Add New Mix Your Own Ratio</source>
        <translation>Agregar nueva proporción de su propia mezcla</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Proporción:</translation>
    </message>
    <message>
        <source>Strength or Use:</source>
        <translation>Resistencia o uso:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Mix ratio was already found in your custom (mix your own) mixtures</source>
        <translation>Esa proporción ya está en sus mezclas propias</translation>
    </message>
    <message>
        <source>Can not have ( %1 ) in Description</source>
        <translation>No puede haber ( %1 ) en la descripción</translation>
    </message>
    <message>
        <source>Gal. Water (Per bag):</source>
        <translation>Gal. de agua (por bolsa):</translation>
    </message>
    <message>
        <source>94lb Cement (bags):</source>
        <translation>Cemento 94lb (bolsas):</translation>
    </message>
    <message>
        <source>Sand (cy):</source>
        <translation>Arena (cy):</translation>
    </message>
    <message>
        <source>Aggregate (cy):</source>
        <translation>Grava (cy):</translation>
    </message>
</context>
<context>
    <name>mixyourown::mixturefile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, a device or a socket).</source>
        <translation>No es un archivo normal (es una tubería, un dispositivo o un socket).</translation>
    </message>
    <message>
        <source>The mixture file %1 is %2 bytes (%3), larger than any the program writes (at most %4).</source>
        <translation>El archivo de mezclas %1 tiene %2 bytes (%3), más de lo que el programa escribe (como máximo %4).</translation>
    </message>
    <message>
        <source>It is not text the program can read (UTF-16 or binary).</source>
        <translation>No es texto que el programa pueda leer (UTF-16 o binario).</translation>
    </message>
    <message>
        <source>The line holding only &quot;@&quot;, which comes before the mixtures, is missing.</source>
        <translation>Falta la línea que solo tiene &quot;@&quot;, que va antes de las mezclas.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>it is a folder, not a file, so nothing was written</source>
        <translation>es una carpeta, no un archivo, así que no se escribió nada</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a device or a socket), so nothing was written to it</source>
        <translation>no es un archivo normal (una tubería, un dispositivo o un socket), así que no se escribió nada en él</translation>
    </message>
    <message>
        <source>it is %1 bytes (%2), larger than any the program writes (at most %3)</source>
        <translation>tiene %1 bytes (%2), más que cualquiera que el programa escribe (como máximo %3)</translation>
    </message>
    <message>
        <source>it is in UTF-16 and is cut off or damaged</source>
        <translation>está en UTF-16 y está cortado o dañado</translation>
    </message>
    <message>
        <source>another program kept its lock file %1 for more than %2 seconds</source>
        <translation>otro programa retuvo su archivo de bloqueo %1 durante más de %2 segundos</translation>
    </message>
    <message>
        <source>its lock file %1 could not be made (%2)</source>
        <translation>no se pudo crear su archivo de bloqueo %1 (%2)</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>motivo desconocido</translation>
    </message>
    <message>
        <source>it could not be read, so it was not replaced</source>
        <translation>no se pudo leer, así que no se reemplazó</translation>
    </message>
    <message>
        <source>it would grow to %1, past the %2 the program reads, so it was not changed</source>
        <translation>crecería a %1, más de los %2 que el programa lee, así que no se cambió</translation>
    </message>
    <message>
        <source>The settings file %1 is not read: %2. The defaults are used, and settings are not kept.</source>
        <translation>El archivo de configuración %1 no se lee: %2. Se usan los valores predeterminados y la configuración no se guarda.</translation>
    </message>
</context>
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
    <name>printing</name>
    <message>
        <source>The PDF could not be saved to %1: %2</source>
        <translation>No se pudo guardar el PDF en %1: %2</translation>
    </message>
    <message>
        <source>the report could not be drawn.</source>
        <translation>no se pudo dibujar el informe.</translation>
    </message>
    <message>
        <source>Estimated Weights</source>
        <translation>Pesos estimados</translation>
    </message>
    <message>
        <source>Quantity</source>
        <extracomment>The report&apos;s row of bag counts, below the job&apos;s rows</extracomment>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Estimated cost per bag</source>
        <translation>Costo estimado por bolsa</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Costo total</translation>
    </message>
    <message>
        <source>%1 - Concrete Estimate Report</source>
        <translation>%1 - Informe de estimado de concreto</translation>
    </message>
    <message>
        <source>The export was cancelled: nothing was written to %1.</source>
        <translation>Se canceló la exportación: no se escribió nada en %1.</translation>
    </message>
    <message>
        <source>Ready-mix truck loads</source>
        <translation>Cargas de camión de concreto premezclado</translation>
    </message>
    <message>
        <source>Ready-mix cost</source>
        <translation>Costo del concreto premezclado</translation>
    </message>
    <message>
        <source>%1 lb</source>
        <extracomment>A premixed bag&apos;s weight in a report&apos;s working line</extracomment>
        <translation>%1 lb</translation>
    </message>
    <message>
        <source>%1 = %2 %9; + %3% = %4 %9; %4 / %5 = %6 → %7 bags of %8</source>
        <extracomment>A report&apos;s working line: %1 the inputs, %2 the volume, %3 the waste percent, %4 the volume with waste, %5 the bag&apos;s yield, %6 the bags to one decimal, %7 the whole bags, %8 the bag&apos;s size, %9 the volume&apos;s unit (ft³ or m³)</extracomment>
        <translation>%1 = %2 %9; + %3% = %4 %9; %4 / %5 = %6 → %7 bolsas de %8</translation>
    </message>
    <message>
        <source>Cheapest</source>
        <translation>Más barato</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Costos</translation>
    </message>
    <message>
        <source>%1, %2 bags, cost with tax %3</source>
        <translation>%1, %2 bolsas, costo con impuesto %3</translation>
    </message>
    <message>
        <source>Premixed bags</source>
        <translation>En bolsas</translation>
    </message>
    <message>
        <source>1 load</source>
        <translation>1 carga</translation>
    </message>
    <message>
        <source>%1 loads</source>
        <translation>%1 cargas</translation>
    </message>
    <message>
        <source>%1 %2 ordered, %3, delivery fees %4</source>
        <translation>%1 %2 pedidos, %3, cargos de entrega %4</translation>
    </message>
    <message>
        <source>, short-load fee %1</source>
        <translation>, cargo por carga corta %1</translation>
    </message>
    <message>
        <source>, cost with tax %1</source>
        <translation>, costo con impuesto %1</translation>
    </message>
    <message>
        <source>Ready-mix</source>
        <translation>Concreto premezclado</translation>
    </message>
    <message>
        <source>%1, %2 cement bags, %3 yd³ sand, %4 yd³ stone, cost with tax %5</source>
        <translation>%1, %2 sacos de cemento, %3 yd³ de arena, %4 yd³ de grava, costo con impuesto %5</translation>
    </message>
    <message>
        <source>Mix your own</source>
        <translation>Mezcla propia</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Units: %1</source>
        <translation>Unidades: %1</translation>
    </message>
    <message>
        <source>%1 m³ per %2 bag</source>
        <translation>%1 m³ por bolsa de %2</translation>
    </message>
    <message>
        <source>%1 ft³ per %2 lb bag</source>
        <translation>%1 ft³ por bolsa de %2 lb</translation>
    </message>
    <message>
        <source>Bag prices: %1</source>
        <translation>Precios de las bolsas: %1</translation>
    </message>
    <message>
        <source>Ready-mix: %1 per %2; delivery fee %3 per load; short-load fee %4 below %5 %2</source>
        <translation>Concreto premezclado: %1 por %2; cargo de entrega %3 por carga; cargo por carga corta %4 por debajo de %5 %2</translation>
    </message>
    <message>
        <source>Mixing your own: cement %1 per 94 lb bag; sand %2 per yd³; stone %3 per yd³; mixture %4</source>
        <translation>Mezcla propia: cemento %1 por saco de 94 lb; arena %2 por yd³; grava %3 por yd³; mezcla %4</translation>
    </message>
    <message>
        <source>Tax: %1%</source>
        <translation>Impuesto: %1%</translation>
    </message>
    <message>
        <source>Truck limits: minimum %1 %3, maximum %2 %3</source>
        <translation>Límites del camión: mínimo %1 %3, máximo %2 %3</translation>
    </message>
    <message>
        <source>Order increment: %1 %2</source>
        <translation>Incremento de pedido: %1 %2</translation>
    </message>
    <message>
        <source>Bag yields: %1</source>
        <translation>Rendimiento de las bolsas: %1</translation>
    </message>
    <message>
        <source>Row %1, %2: waste %3%</source>
        <translation>Fila %1, %2: desperdicio %3%</translation>
    </message>
    <message>
        <source>Concrete Estimate</source>
        <translation>Estimado de concreto</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Estimate %1 for %2</source>
        <translation>Estimado %1 para %2</translation>
    </message>
    <message>
        <source>Estimate %1</source>
        <translation>Estimado %1</translation>
    </message>
    <message>
        <source>Estimate for %1</source>
        <translation>Estimado para %1</translation>
    </message>
    <message>
        <source>Concrete estimate for %1</source>
        <translation>Estimado de concreto para %1</translation>
    </message>
    <message>
        <source>Concrete estimate %1</source>
        <translation>Estimado de concreto %1</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Job site:</source>
        <translation>Obra:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Estimate number:</source>
        <translation>Número de estimado:</translation>
    </message>
    <message>
        <source>Notes and terms</source>
        <translation>Notas y condiciones</translation>
    </message>
    <message>
        <source>The logo %1 cannot be read.</source>
        <translation>No se puede leer el logotipo %1.</translation>
    </message>
    <message>
        <source>The logo %1 is not a PNG, JPEG or SVG image.</source>
        <translation>El logotipo %1 no es una imagen PNG, JPEG o SVG.</translation>
    </message>
    <message>
        <source>The logo %1 is too large.</source>
        <translation>El logotipo %1 es demasiado grande.</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Tel.: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>Correo: %1</translation>
    </message>
</context>
<context>
    <name>printing::ChoiceNotes</name>
    <message>
        <source>the paper size (its own is used)</source>
        <translation>el tamaño del papel (se usa el suyo)</translation>
    </message>
    <message>
        <source>the paper source (its own is used)</source>
        <translation>el origen del papel (se usa el suyo)</translation>
    </message>
    <message>
        <source>printing on both sides (one side is printed)</source>
        <translation>la impresión a doble cara (se imprime por una cara)</translation>
    </message>
    <message>
        <source>colour (it prints in grey)</source>
        <translation>el color (imprime en gris)</translation>
    </message>
    <message>
        <source>the print quality (its own is used)</source>
        <translation>la calidad de impresión (se usa la suya)</translation>
    </message>
    <message>
        <source>the number of copies (no more than it makes)</source>
        <translation>el número de copias (no más de las que hace)</translation>
    </message>
    <message>
        <source>the orientation (its own is used)</source>
        <translation>la orientación (se usa la suya)</translation>
    </message>
    <message>
        <source>The printer %1 cannot do all that was chosen in Printer Setup. It printed without: %2. Choose again in Printer Setup to change this.</source>
        <translation>La impresora %1 no puede hacer todo lo elegido en Configurar impresora. Imprimió sin: %2. Vuelva a elegir en Configurar impresora para cambiarlo.</translation>
    </message>
</context>
<context>
    <name>printing::CupsPrintSurface</name>
    <message>
        <source>The printer %1</source>
        <translation>La impresora %1</translation>
    </message>
    <message>
        <source>%1 could not take the job: %2</source>
        <translation>%1 no pudo recibir el trabajo: %2</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenida</translation>
    </message>
    <message>
        <source>%1 is stopped; the job waits in its queue: %2</source>
        <translation>%1 está detenida; el trabajo espera en su cola: %2</translation>
    </message>
    <message>
        <source>The report could not be printed: no printer is set as the default.</source>
        <translation>No se pudo imprimir el informe: no hay ninguna impresora predeterminada.</translation>
    </message>
    <message>
        <source>The report could not be printed: %1</source>
        <translation>No se pudo imprimir el informe: %1</translation>
    </message>
</context>
<context>
    <name>printing::PrintOptionsDialog</name>
    <message>
        <source>Must have at least one column selected</source>
        <translation>Debe elegir al menos una columna</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>Opciones de impresión</translation>
    </message>
    <message>
        <source>Print grid Lines</source>
        <translation>Imprimir líneas de cuadrícula</translation>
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
        <source>Grid lines</source>
        <translation>Líneas de cuadrícula</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message>
        <source>Print Columns</source>
        <translation>Columnas a imprimir</translation>
    </message>
    <message>
        <source>Show how each figure was found</source>
        <translation>Mostrar cómo se obtuvo cada cifra</translation>
    </message>
    <message>
        <source>Prints under each row of the estimate its inputs, volume, waste and bag count</source>
        <translation>Imprime bajo cada fila del estimado sus medidas, volumen, desperdicio y número de bolsas</translation>
    </message>
</context>
<context>
    <name>printing::PrintPreviewDialog</name>
    <message>
        <source>Print Preview - %1</source>
        <translation>Vista previa de impresión - %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Número de página</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Page %1 of %2...</source>
        <translation>Página %1 de %2...</translation>
    </message>
</context>
<context>
    <name>printing::PrinterCheck</name>
    <message>
        <source>No printer could be found!</source>
        <translation>¡No se encontró ninguna impresora!</translation>
    </message>
    <message>
        <source>No default printer is set. Choose a printer in Printer Setup.</source>
        <translation>No hay ninguna impresora predeterminada. Elija una impresora en Configurar impresora.</translation>
    </message>
    <message>
        <source>The printer %1 chosen in Printer Setup is no longer installed.</source>
        <translation>La impresora %1 elegida en Configurar impresora ya no está instalada.</translation>
    </message>
    <message>
        <source>There is no printer named %1. The printers installed are: %2.</source>
        <translation>No hay ninguna impresora llamada %1. Las impresoras instaladas son: %2.</translation>
    </message>
    <message>
        <source>The print service did not answer.</source>
        <translation>El servicio de impresión no respondió.</translation>
    </message>
</context>
<context>
    <name>printing::ReportOutput</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>No printer could be found!
Please install a printer to continue.</source>
        <translation>¡No se encontró ninguna impresora!
Instale una impresora para continuar.</translation>
    </message>
    <message>
        <source>

Save the report as a PDF file instead?</source>
        <translation>

¿Guardar el informe como archivo PDF en su lugar?</translation>
    </message>
    <message>
        <source>No printer could be found!</source>
        <translation>¡No se encontró ninguna impresora!</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>No se pudo imprimir el informe.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Printer &amp;Setup...</source>
        <translation>&amp;Configurar impresora...</translation>
    </message>
    <message>
        <source>Use &amp;Default Printer</source>
        <translation>Usar la impresora &amp;predeterminada</translation>
    </message>
    <message>
        <source>

Choose another printer in Printer Setup, or print on the default printer, %1?</source>
        <translation>

¿Elegir otra impresora en Configurar impresora, o imprimir en la impresora predeterminada, %1?</translation>
    </message>
    <message>
        <source>

Choose another printer in Printer Setup?</source>
        <translation>

¿Elegir otra impresora en Configurar impresora?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Printing %1...</source>
        <translation>Imprimiendo %1...</translation>
    </message>
    <message>
        <source>Printing was cancelled: nothing was sent to the printer.</source>
        <translation>Se canceló la impresión: no se envió nada a la impresora.</translation>
    </message>
    <message>
        <source>Preparing the preview...</source>
        <translation>Preparando la vista previa...</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Escribiendo %1...</translation>
    </message>
</context>
<context>
    <name>printing::ReportProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>settings::SettingsStore</name>
    <message>
        <source>The settings file
%1
is not a regular file (a folder, a pipe or a device), so the program&apos;s settings cannot be read or kept. Remove or rename it to keep settings again.</source>
        <translation>El archivo de configuración
%1
no es un archivo normal (es una carpeta, una tubería o un dispositivo), así que la configuración del programa no se puede leer ni guardar. Quítelo o cámbiele el nombre para volver a guardar la configuración.</translation>
    </message>
    <message>
        <source>%1

The program starts with its default settings and does not change the file.</source>
        <translation>%1

El programa empieza con su configuración predeterminada y no cambia el archivo.</translation>
    </message>
    <message>
        <source>The settings file
%1
cannot be written (%2), so settings changed while the program runs will not be kept.</source>
        <translation>No se puede escribir el archivo de configuración
%1
(%2), así que los cambios de configuración hechos mientras el programa funciona no se guardarán.</translation>
    </message>
    <message>
        <source>The settings could not be saved to
%1
%2</source>
        <translation>No se pudo guardar la configuración en
%1
%2</translation>
    </message>
    <message>
        <source>The settings file
%1
holds a NUL character in %2. Each of these values is read only up to that character.</source>
        <translation>El archivo de configuración
%1
contiene un carácter NUL en %2. Cada uno de estos valores se lee solo hasta ese carácter.</translation>
    </message>
</context>
<context>
    <name>shell::MainActions</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar co&amp;mo...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <source>E&amp;xport PDF...</source>
        <translation>E&amp;xportar PDF...</translation>
    </message>
    <message>
        <source>Print Options...</source>
        <translation>Opciones de impresión...</translation>
    </message>
    <message>
        <source>Printer Setup...</source>
        <translation>Configurar impresora...</translation>
    </message>
    <message>
        <source>Combine job file...</source>
        <translation>Combinar archivo de trabajo...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Re&amp;move All</source>
        <translation>Quitar &amp;todo</translation>
    </message>
    <message>
        <source>Move selected row &amp;up</source>
        <translation>S&amp;ubir la fila seleccionada</translation>
    </message>
    <message>
        <source>Move selected row &amp;down</source>
        <translation>Ba&amp;jar la fila seleccionada</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Configuración...</translation>
    </message>
    <message>
        <source>&amp;Calculator...</source>
        <translation>&amp;Calculadora...</translation>
    </message>
    <message>
        <source>Mix Your Own...</source>
        <translation>Haga su propia mezcla...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Check For Update...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Edit Quantity...</source>
        <translation>Cambiar cantidad...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Options</source>
        <translation>Opciones de impresión</translation>
    </message>
    <message>
        <source>Combine job file</source>
        <translation>Combinar archivo de trabajo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>Move selected row up</source>
        <translation>Subir la fila seleccionada</translation>
    </message>
    <message>
        <source>Move selected row down</source>
        <translation>Bajar la fila seleccionada</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Expor&amp;t CSV...</source>
        <translation>Exportar &amp;CSV...</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;US (feet, cubic yards)</source>
        <translation>&amp;EE. UU. (pies, yardas cúbicas)</translation>
    </message>
    <message>
        <source>&amp;Metric (metres, cubic metres)</source>
        <translation>&amp;Métrico (metros, metros cúbicos)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unidades</translation>
    </message>
    <message>
        <source>&amp;Costs</source>
        <translation>&amp;Costos</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Job &amp;Details...</source>
        <translation>&amp;Datos del trabajo...</translation>
    </message>
</context>
<context>
    <name>shell::MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Loading....</source>
        <translation>Cargando....</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>%1

The settings changed while the program ran are not kept.</source>
        <translation>%1

La configuración cambiada mientras el programa funcionaba no se guarda.</translation>
    </message>
    <message>
        <source>a job not yet saved</source>
        <translation>un trabajo aún no guardado</translation>
    </message>
    <message>
        <source>Restore unsaved changes?</source>
        <translation>¿Restaurar los cambios sin guardar?</translation>
    </message>
    <message>
        <source>Slabrook did not close normally. Unsaved changes to %1, from %2, were kept.

Restore them? (No discards them.)</source>
        <translation>Slabrook no se cerró normalmente. Se conservaron los cambios sin guardar de %1, del %2.

¿Restaurarlos? (No los descarta.)</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Tot&amp;als</source>
        <translation>&amp;Totales</translation>
    </message>
    <message>
        <source>Co&amp;sts</source>
        <translation>Co&amp;stos</translation>
    </message>
</context>
<context>
    <name>shell::ProgramModule</name>
    <message>
        <source>The file %1 is missing.</source>
        <translation>Falta el archivo %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>No se pudo abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not the one this program needs: it lacks %2.</source>
        <translation>El archivo %1 no es el que este programa necesita: le falta %2.</translation>
    </message>
</context>
<context>
    <name>shell::documentcommands</name>
    <message>
        <source>The File: </source>
        <translation>El archivo: </translation>
    </message>
    <message>
        <source>Was not found at this location, the file will now be removed from the list.</source>
        <translation>No se encontró en este lugar; ahora se quitará de la lista.</translation>
    </message>
    <message>
        <source>Click cancel to copy the path to the clipboard.</source>
        <translation>Haga clic en Cancelar para copiar la ruta al portapapeles.</translation>
    </message>
    <message>
        <source>Concrete Estimate Job Files (*.cej)</source>
        <translation>Archivos de trabajo de estimado de concreto (*.cej)</translation>
    </message>
    <message>
        <source>Open Job File</source>
        <translation>Abrir archivo de trabajo</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Combine Job File</source>
        <translation>Combinar archivo de trabajo</translation>
    </message>
    <message>
        <source>Save current project changes?</source>
        <translation>¿Guardar los cambios del trabajo actual?</translation>
    </message>
    <message>
        <source>File Not Found ?</source>
        <translation>¿Archivo no encontrado?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>The job was read only in part from %1; saving would replace the file with what was read. Save over it?</source>
        <translation>El trabajo se leyó solo en parte de %1; al guardar se reemplazaría el archivo con lo que se leyó. ¿Guardar encima?</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>El archivo cambió en el disco</translation>
    </message>
    <message>
        <source>The job file %1 has been changed by another program since it was opened or last saved.

Yes: overwrite it with this job.
No: save this job under another name.
Cancel: do not save.</source>
        <translation>Otro programa cambió el archivo de trabajo %1 desde que se abrió o se guardó por última vez.

Sí: sobrescribirlo con este trabajo.
No: guardar este trabajo con otro nombre.
Cancelar: no guardar.</translation>
    </message>
    <message>
        <source>JobTitle</source>
        <extracomment>The file name Save As proposes for a job never saved (one word, no extension)</extracomment>
        <translation>TituloTrabajo</translation>
    </message>
    <message>
        <source>%1 (metric)</source>
        <extracomment>The window title of a job in metric units: %1 is &quot;Garage.cej - Slabrook&quot;</extracomment>
        <translation>%1 (métrico)</translation>
    </message>
</context>
<context>
    <name>shell::help::HelpOnDemand</name>
    <message>
        <source>The help viewer could not be opened.

%1</source>
        <translation>No se pudo abrir el visor de la ayuda.

%1</translation>
    </message>
</context>
<context>
    <name>shell::help::HelpWindow</name>
    <message>
        <source>Slabrook Help</source>
        <translation>Ayuda de Slabrook</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>Escriba una palabra para buscar</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Adela&amp;nte</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Inicio</translation>
    </message>
</context>
<context>
    <name>shell::help::HtmlHelp</name>
    <message>
        <source>Slabrook Help</source>
        <translation>Ayuda de Slabrook</translation>
    </message>
    <message>
        <source>The help files could not be opened.

They belong in: %1</source>
        <translation>No se pudieron abrir los archivos de ayuda.

Deben estar en: %1</translation>
    </message>
</context>
<context>
    <name>shell::tools::AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Thank you for finding this application to be a valued addition to your software.</source>
        <translation>Gracias por considerar esta aplicación una valiosa adición a sus programas.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>shell::tools::Calculator</name>
    <message>
        <source>No calculator command is set</source>
        <translation>No hay ningún comando de calculadora</translation>
    </message>
    <message>
        <source>No calculator was found on this computer, and none is chosen in the Settings window.

Open the Settings window now to choose a calculator program?</source>
        <translation>No se encontró ninguna calculadora en esta computadora y no hay ninguna elegida en la ventana de Configuración.

¿Abrir ahora la ventana de Configuración para elegir un programa de calculadora?</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>No program of that name was found.</source>
        <translation>No se encontró ningún programa con ese nombre.</translation>
    </message>
    <message>
        <source>The file is not a program that may be run.</source>
        <translation>El archivo no es un programa que se pueda ejecutar.</translation>
    </message>
    <message>
        <source>The calculator could not be started.

Command: %1
Reason: %2</source>
        <translation>No se pudo iniciar la calculadora.

Orden: %1
Motivo: %2</translation>
    </message>
</context>
<context>
    <name>shell::tools::LetterheadEditor</name>
    <message>
        <source>Letterhead</source>
        <translation>Membrete</translation>
    </message>
    <message>
        <source>&amp;Company:</source>
        <translation>&amp;Empresa:</translation>
    </message>
    <message>
        <source>A&amp;ddress:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>&amp;Phone:</source>
        <translation>&amp;Teléfono:</translation>
    </message>
    <message>
        <source>&amp;E-mail:</source>
        <translation>&amp;Correo electrónico:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>A PNG, JPEG or SVG picture, scaled to fit the top of the estimate</source>
        <translation>Una imagen PNG, JPEG o SVG, ajustada a la parte superior del presupuesto</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>&amp;Logo:</source>
        <translation>&amp;Logotipo:</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>The path of &quot;%1&quot; is longer than the settings can keep (%2 characters). Move the picture to a folder with a shorter path.</source>
        <translation>La ruta de &quot;%1&quot; es más larga de lo que la configuración puede guardar (%2 caracteres). Mueva la imagen a una carpeta con una ruta más corta.</translation>
    </message>
</context>
<context>
    <name>shell::tools::LetterheadPreview</name>
    <message>
        <source>How the letterhead prints at the top of an estimate</source>
        <translation>Cómo se imprime el membrete en la parte superior de un presupuesto</translation>
    </message>
</context>
<context>
    <name>shell::tools::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Show Splash Screen</source>
        <translation>Mostrar pantalla de inicio</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Default Waste percent</source>
        <translation>Porcentaje de desperdicio predeterminado</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>No calculator found: choose one with &quot;...&quot;</source>
        <translation>No se encontró ninguna calculadora: elija una con &quot;...&quot;</translation>
    </message>
    <message>
        <source>Calculator File</source>
        <translation>Archivo de la calculadora</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programas (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be started.</source>
        <translation>&quot;%1&quot; no es un programa que se pueda iniciar.</translation>
    </message>
    <message>
        <source>By the desktop&apos;s language</source>
        <translation>Según el idioma del escritorio</translation>
    </message>
    <message>
        <source>US (feet, cubic yards, lb bags)</source>
        <translation>EE. UU. (pies, yardas cúbicas, bolsas en lb)</translation>
    </message>
    <message>
        <source>Metric (metres, cubic metres, kg bags)</source>
        <translation>Métrico (metros, metros cúbicos, bolsas en kg)</translation>
    </message>
    <message>
        <source>&amp;Units of new jobs</source>
        <translation>&amp;Unidades de los trabajos nuevos</translation>
    </message>
    <message>
        <source>Metric bags</source>
        <translation>Bolsas métricas</translation>
    </message>
    <message>
        <source>Mass (kg)</source>
        <translation>Masa (kg)</translation>
    </message>
    <message>
        <source>Yield (m³)</source>
        <translation>Rendimiento (m³)</translation>
    </message>
    <message>
        <source>Bag &amp;%1</source>
        <translation>Bolsa &amp;%1</translation>
    </message>
    <message>
        <source>The settings file held &quot;%1&quot;, which is not a number above 0; the default is used.</source>
        <translation>El archivo de configuración tenía &quot;%1&quot;, que no es un número mayor que 0; se usa el valor predeterminado.</translation>
    </message>
    <message>
        <source>Metric bag %1: a bag&apos;s mass must be a number of kilograms above 0.</source>
        <translation>Bolsa métrica %1: la masa de una bolsa debe ser un número de kilogramos mayor que 0.</translation>
    </message>
    <message>
        <source>Metric bag %1: a bag&apos;s yield must be a number of cubic metres above 0.</source>
        <translation>Bolsa métrica %1: el rendimiento de una bolsa debe ser un número de metros cúbicos mayor que 0.</translation>
    </message>
    <message>
        <source>%1

The settings are not saved.</source>
        <translation>%1

La configuración no se ha guardado.</translation>
    </message>
</context>
<context>
    <name>shell::tools::SplashScreen</name>
    <message>
        <source>Loading Program Settings</source>
        <translation>Cargando la configuración del programa</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>shell::tools::UpdateCheck</name>
    <message>
        <source>Check For Update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>No update server is set, so Slabrook cannot look for a newer version.

To set one, put the server&apos;s address in the settings file
%1
in the section [%2] under the key %3, for example:
%3=https://updates.example.com</source>
        <translation>No hay ningún servidor de actualizaciones, así que Slabrook no puede buscar una versión más nueva.

Para poner uno, escriba la dirección del servidor en el archivo de configuración
%1
en la sección [%2] bajo la clave %3, por ejemplo:
%3=https://updates.example.com</translation>
    </message>
    <message>
        <source>The update server &quot;%1&quot; is not an HTTPS address (setting Update/Server).</source>
        <translation>El servidor de actualizaciones &quot;%1&quot; no es una dirección HTTPS (ajuste Update/Server).</translation>
    </message>
    <message>
        <source>Slabrook %1 is the latest version.</source>
        <translation>Slabrook %1 es la versión más reciente.</translation>
    </message>
    <message>
        <source>No web browser could be opened. The address was copied to the clipboard:
%1</source>
        <translation>No se pudo abrir ningún navegador web. La dirección se copió al portapapeles:
%1</translation>
    </message>
    <message>
        <source>Check For Update (Version [%1.%2.%3] available now)</source>
        <translation>Buscar actualizaciones (versión [%1.%2.%3] disponible ahora)</translation>
    </message>
    <message>
        <source>New program version available</source>
        <translation>Nueva versión del programa disponible</translation>
    </message>
    <message>
        <source>%1 version: %2

A newer version of the &apos;%1&apos; is available now online</source>
        <translation>%1 versión: %2

Ya hay en línea una versión más nueva de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The update server &quot;%1&quot; is not an HTTPS address.</source>
        <translation>El servidor de actualizaciones &quot;%1&quot; no es una dirección HTTPS.</translation>
    </message>
    <message>
        <source>Looking for a newer version at
%1</source>
        <translation>Buscando una versión más nueva en
%1</translation>
    </message>
    <message>
        <source>Slabrook %1 is available (this is %2).

The installer can be downloaded from:
%3

Open this address in your web browser? Slabrook then closes, offering to save your changes first.
Choosing No copies the address to the clipboard instead.</source>
        <translation>Slabrook %1 está disponible (esta es la %2).

El instalador se puede descargar de:
%3

¿Abrir esta dirección en su navegador web? Después Slabrook se cierra, ofreciendo antes guardar sus cambios.
Si elige No, la dirección se copia al portapapeles.</translation>
    </message>
</context>
<context>
    <name>shell::tools::UpdateLook</name>
    <message>
        <source>The network part of Slabrook could not be opened, so no server was asked.
%1</source>
        <translation>No se pudo abrir la parte de red de Slabrook, así que no se consultó ningún servidor.
%1</translation>
    </message>
</context>
<context>
    <name>shell::tools::WebUpdater</name>
    <message>
        <source>The update information at %1 could not be read.</source>
        <translation>No se pudo leer la información de actualización en %1.</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Dirección: %1</translation>
    </message>
    <message>
        <source>The server sent the check on to %1, which is not an HTTPS address, so it was not followed.</source>
        <translation>El servidor envió la búsqueda a %1, que no es una dirección HTTPS, así que no se siguió.</translation>
    </message>
    <message>
        <source>The server did not answer in full within %1 seconds.</source>
        <translation>El servidor no respondió por completo en %1 segundos.</translation>
    </message>
</context>
</TS>
