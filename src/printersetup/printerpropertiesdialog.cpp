// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printerpropertiesdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace printersetup {

// Copies the driver's options so chosenOptions() can compare against them after the window closes;
// m_lists is filled in the same order as m_options, so list i always belongs to option i.
PrinterPropertiesDialog::PrinterPropertiesDialog(const QString &printer,
                                                 const QList<platform::cups::PpdOption> &options,
                                                 QWidget *parent)
    : QDialog(parent)
    , m_options(options)
{
    setObjectName(QStringLiteral("frmPrinterProperties"));
    setWindowTitle(tr("%1 Properties").arg(printer));

    auto *form = new QWidget;
    auto *formLayout = new QFormLayout(form);
    for (const auto &option : m_options) {
        auto *list = new QComboBox;
        list->setObjectName(QString::fromUtf8(option.keyword));
        for (const auto &[keyword, text] : option.choices)
            list->addItem(text, keyword);
        list->setCurrentIndex(list->findData(option.current)); // none when the driver marks none
        formLayout->addRow(option.text + u':', list);
        m_lists.append(list);
    }
    // The form sits in a resizable scroll area, so a driver with many options still fits the
    // window; setWidget gives the form to the scroll area.
    auto *scroll = new QScrollArea;
    scroll->setWidget(form);
    scroll->setWidgetResizable(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addWidget(buttons);
}

platform::cups::OptionList PrinterPropertiesDialog::chosenOptions() const
{
    platform::cups::OptionList result;
    for (qsizetype i = 0; i < m_options.size(); ++i) {
        // A list with no selection has an invalid current data, which converts to an empty byte
        // array.
        const QByteArray chosen = m_lists.at(i)->currentData().toByteArray();
        // Unselected lists and lists still showing the driver's current choice are skipped, so
        // only real changes are returned; a list left at "A4" when the current choice is "A4" adds
        // nothing.
        if (!chosen.isEmpty() && chosen != m_options.at(i).current)
            result.append({m_options.at(i).keyword, chosen});
    }
    return result;
}

} // namespace printersetup
