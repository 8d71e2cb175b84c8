// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printerservice.h"

#include "printerpropertiesdialog.h"

#include <QHash>

namespace printersetup {
namespace {

class CupsPrinterService final : public PrinterService
{
public:
    std::optional<QList<Printer>> printers() override { return m_server.printers(); }

    QString defaultPrinterName() override { return m_server.defaultPrinterName().value_or(QString()); }

    // Each answer is kept by printer name, nullopt included, so a printer that could not be asked
    // is not asked again while this service lives.
    std::optional<Capabilities> capabilities(const QString &printer) override
    {
        const auto known = m_capabilities.constFind(printer);
        if (known != m_capabilities.cend())
            return *known;
        auto read = m_server.capabilities(printer);
        m_capabilities.insert(printer, read);
        return read;
    }

    int maxCopies(const QString &printer) override { return m_server.maxCopies(printer); }

    bool showProperties(const QString &printer, QWidget *owner) override
    {
        const auto caps = capabilities(printer);
        if (!caps)
            return false;
        // The window shows the driver options from the cached capabilities.
        PrinterPropertiesDialog dialog(printer, caps->options, owner);
        if (dialog.exec() == QDialog::Accepted) {
            const auto chosen = dialog.chosenOptions();
            if (!chosen.isEmpty())
                m_server.saveUserOptions(printer, chosen);
        }
        m_capabilities.remove(printer); // the saved options change the printer's defaults
        // True whenever the window was shown, whether the user pressed OK or Cancel; the cache
        // entry is dropped in both cases, so the next capabilities() call reads the printer again.
        return true;
    }

    ServiceProblem problem() const override { return m_server.problem(); }

private:
    platform::cups::PrintServer m_server;
    // Printer name to what the server reported for it, or nullopt when it could not be asked.
    QHash<QString, std::optional<Capabilities>> m_capabilities;
};

} // namespace

std::unique_ptr<PrinterService> makeCupsPrinterService()
{
    return std::make_unique<CupsPrinterService>();
}

} // namespace printersetup
