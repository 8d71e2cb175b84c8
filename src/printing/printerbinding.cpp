// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printerbinding.h"

#include "platform/cups/printercodes.h"
#include "platform/cups/printserver.h"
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

RecalledChoice::Status statusOf(int result)
{
    switch (result) {
    case QTRNPSD_RECALL_FOUND: return RecalledChoice::Status::Found;
    case QTRNPSD_RECALL_PRINTER_GONE: return RecalledChoice::Status::PrinterGone;
    case QTRNPSD_RECALL_NO_PRINT_SERVICE: return RecalledChoice::Status::NoService;
    case QTRNPSD_RECALL_NOT_CHECKED: return RecalledChoice::Status::Unchecked;
    default: return RecalledChoice::Status::None;
    }
}

// The library's job options as the program's printer: paper, copies and orientation are the
// report's to lay out; the rest goes with the job as it stands.
CurrentPrinter printerOf(const qtrnpsd_printer_choice &choice)
{
    CurrentPrinter printer;
    printer.copies = std::max(1, int(choice.copies));
    printer.orientation = choice.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    for (const auto &[name, value] : platform::cups::parseOptionsText(QByteArray(choice.options))) {
        if (name == "media") {
            const QSizeF points = platform::cups::sizeForMedia(value);
            if (!points.isEmpty())
                printer.pageSize = QPageSize(points, QPageSize::Point, QString(), QPageSize::FuzzyMatch);
        } else if (name != "copies" && name != "orientation-requested") {
            printer.options.append({name, value});
        }
    }
    return printer;
}

} // namespace

bool printerIsInstalled()
{
    // The same list the library numbers its printers in.
    platform::cups::PrintServer server;
    const auto printers = server.printers();
    return printers && !printers->isEmpty();
}

QString printerSetupLibraryPath(const QString &programFolder)
{
    if (programFolder.isEmpty() || !QDir::isAbsolutePath(programFolder))
        return {};
    return QDir::cleanPath(programFolder + QStringLiteral("/../lib/libqtrnpsd.so"));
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

RecalledChoice PrinterBinding::recall(const QString &section, bool askService) const
{
    RecalledChoice recalled;
    Component component(m_libraryPath);
    const auto recall = component.member<qtrnpsd_RecallPrinterChoice_fn>("qtrnpsd_RecallPrinterChoice");
    if (!recall)
        return recalled;
    qtrnpsd_printer_choice choice{};
    recalled.status = statusOf(recall(component.handle(), &choice, askService ? 0 : QTRNPSD_RECALL_STORED_ONLY,
                                      section.toUtf8().constData(), m_programIniFile.toUtf8().constData()));
    if (recalled.status == RecalledChoice::Status::None)
        return recalled;
    recalled.storedPrinter = QString::fromUtf8(choice.printer);
    recalled.printer = printerOf(choice);
    recalled.replaced = choice.replaced;
    if (recalled.status == RecalledChoice::Status::Found)
        recalled.printer.queueName = recalled.storedPrinter;
    return recalled;
}

} // namespace printing
