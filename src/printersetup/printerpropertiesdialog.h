// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/cups/capabilities.h"

#include <QDialog>
#include <QList>

class QComboBox;

namespace printersetup {

// The printer's own properties window: one drop-down list per option of the queue's driver,
// each showing the user's current choice. The caller saves chosenOptions() after OK.
class PrinterPropertiesDialog : public QDialog
{
    Q_OBJECT

public:
    PrinterPropertiesDialog(const QString &printer, const QList<platform::cups::PpdOption> &options,
                            QWidget *parent = nullptr);

    // The options whose choice the user changed, as keyword and choice keyword.
    platform::cups::OptionList chosenOptions() const;

private:
    QList<platform::cups::PpdOption> m_options;
    QList<QComboBox *> m_lists;
};

} // namespace printersetup
