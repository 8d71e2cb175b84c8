// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printerbinding.h"

#include "currentprinter.h"

#include "platform/cups/cupsprinters.h"
#include "platform/cups/devicemodecodes.h"
#include "printersetup/qtrnpsd.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace printing {
namespace {

// One component of the library, created by name and released when this goes. The library
// itself stays loaded: it keeps its current printer for as long as it is.
class Component
{
public:
    explicit Component(const QString &libraryPath)
    {
        if (libraryPath.isEmpty() || !QFileInfo(libraryPath).isAbsolute() || !QFileInfo(libraryPath).isFile())
            return;
        m_library.setFileName(libraryPath);
        if (!m_library.load())
            return;
        const auto create = reinterpret_cast<qtrnpsd_create_fn>(m_library.resolve("qtrnpsd_create"));
        m_release = reinterpret_cast<qtrnpsd_release_fn>(m_library.resolve("qtrnpsd_release"));
        if (create && m_release)
            m_handle = create(QTRNPSD_CLASS_NAME);
    }
    ~Component()
    {
        if (m_handle)
            m_release(m_handle);
    }
    Component(const Component &) = delete;
    Component &operator=(const Component &) = delete;

    // A member by name; null when the library lacks it or no component was created.
    template<typename Fn>
    Fn member(const char *name)
    {
        return m_handle ? reinterpret_cast<Fn>(m_library.resolve(name)) : nullptr;
    }
    qtrnpsd_component *handle() const { return m_handle; }

private:
    QLibrary m_library;
    qtrnpsd_release_fn m_release = nullptr;
    qtrnpsd_component *m_handle = nullptr;
};

void setOption(CurrentPrinter &printer, const QByteArray &name, const QByteArray &value)
{
    printer.options.removeIf([&name](const auto &option) { return option.first == name; });
    printer.options.append({name, value});
}

std::optional<platform::cups::CodedChoice> choiceWithCode(const QList<platform::cups::CodedChoice> &choices, int code)
{
    for (const auto &choice : choices) {
        if (choice.code == code)
            return choice;
    }
    return std::nullopt;
}

std::optional<QPageSize> pageSizeFor(qint32 code, const std::optional<platform::cups::Capabilities> &caps)
{
    if (caps) {
        // Only a paper the queue offers; another code would send it a size it cannot take.
        const auto paper = choiceWithCode(caps->papers, code);
        if (paper && !paper->points.isEmpty())
            return QPageSize(paper->points, QPageSize::Point, paper->name, QPageSize::FuzzyMatch);
        return std::nullopt;
    }
    if (code > 0 && code < platform::cups::kFirstPrivateCode) {
        const QPageSize::PageSizeId id = QPageSize::id(int(code));
        if (id != QPageSize::Custom)
            return QPageSize(id);
    }
    return std::nullopt;
}

} // namespace

bool printerIsInstalled()
{
    // The same list the library numbers its printers in.
    const auto printers = platform::cups::installedPrinters();
    return printers && !printers->isEmpty();
}

QString printerSetupLibraryPath(const QString &programFolder)
{
    if (programFolder.isEmpty() || !QDir::isAbsolutePath(programFolder))
        return {};
    return QDir::cleanPath(programFolder + QStringLiteral("/../lib/libqtrnpsd.so"));
}

void applyRecalledChoice(const RecalledPrinterChoice &choice, const QString &queue, CurrentPrinter &printer)
{
    const auto caps = platform::cups::queueCapabilities(queue);
    // Another printer starts from its own defaults; the recalled values are set over them.
    printer = CurrentPrinter();
    printer.queueName = queue;

    if (caps) {
        if (const auto bin = choiceWithCode(caps->bins, choice.bin))
            setOption(printer, "InputSlot", bin->keyword);
    }
    printer.pageSize = pageSizeFor(choice.paper, caps);
    if (choice.colorMode == 1 || choice.colorMode == 2)
        setOption(printer, "print-color-mode", choice.colorMode == 1 ? "monochrome" : "color");
    if (choice.copies > 0)
        printer.copies = choice.copies;
    if (choice.orientation == 1 || choice.orientation == 2)
        printer.orientation = choice.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (const QByteArray quality = platform::cups::printQualityForCode(choice.printQuality); !quality.isEmpty()) {
        setOption(printer, "print-quality", quality);
    } else if (caps && choice.printQuality > 0) {
        for (const auto &resolution : caps->resolutions) {
            if (resolution.x == choice.printQuality) {
                setOption(printer, "Resolution", resolution.keyword);
                break;
            }
        }
    }
    // The recall gives duplex as print objects number it: 2 is the short edge, 3 the long one.
    static constexpr int kDeviceDuplex[] = {0, 1, 3, 2};
    if (choice.duplex >= 1 && choice.duplex <= 3)
        setOption(printer, "sides", platform::cups::sidesForDuplexCode(kDeviceDuplex[choice.duplex]));
}

PrinterBinding::PrinterBinding(QString programIniFile, QString programFolder)
    : m_programIniFile(std::move(programIniFile))
    , m_libraryPath(printerSetupLibraryPath(programFolder))
{
}

bool PrinterBinding::showPrinterSetup(const QString &section) const
{
    bool confirmed = false;
    {
        Component component(m_libraryPath);
        if (const auto show = component.member<qtrnpsd_ShowPrinterSelectDialog_fn>("qtrnpsd_ShowPrinterSelectDialog"))
            confirmed = show(component.handle(), section.toUtf8().constData(), m_programIniFile.toUtf8().constData()) == 1;
    }
    QCoreApplication::processEvents(); // the windows repaint under the closed dialog
    return confirmed;
}

void PrinterBinding::recallPrinterChoice(const QString &section, CurrentPrinter &printer) const
{
    Component component(m_libraryPath);
    const auto recall = component.member<qtrnpsd_RecallProgramPrinter_fn>("qtrnpsd_RecallProgramPrinter");
    if (!recall)
        return;
    RecalledPrinterChoice c;
    const qint16 found = recall(component.handle(), &c.index, &c.bin, &c.paper, &c.colorMode, &c.copies,
                                &c.orientation, &c.duplex, &c.printQuality, section.toUtf8().constData(),
                                m_programIniFile.toUtf8().constData());
    if (found < 0)
        return;
    const auto printers = platform::cups::installedPrinters();
    if (!printers || found >= printers->size())
        return;
    applyRecalledChoice(c, printers->at(found).name, printer);
}

} // namespace printing
