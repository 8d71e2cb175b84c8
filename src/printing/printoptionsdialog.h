// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QList>

class QAbstractItemModel;
class QCheckBox;
class QListWidget;
class QRadioButton;

namespace settings { class SettingsStore; }

namespace platform {
class InputAlert;
}

namespace printing {

struct PrintOptions;

// The Print Options window: the report font size and rule lines for the whole program, the
// estimate's working lines, and which columns of one list are printed. OK saves all of them; Cancel changes nothing.
class PrintOptionsDialog final : public QDialog
{
    Q_OBJECT

public:
    PrintOptionsDialog(PrintOptions &options, const settings::SettingsStore &store, QWidget *parent = nullptr);

    // Lists the columns of the list named `listName` ("lsvJS", "lvwMx"), ticking the switched-on
    // ones; a column without a heading (one the list does not show) is left out.
    void addColumnNames(const QAbstractItemModel &list, const QString &listName);
    QString listName() const { return m_listName; }

    // The OK button: refuses an empty column choice with the alert, else saves and closes.
    void confirm();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hideAlert();

    PrintOptions &m_options;
    const settings::SettingsStore &m_store;
    QString m_listName;
    int m_columnCount = 0;
    QCheckBox *m_grid;
    QCheckBox *m_working;
    QList<QRadioButton *> m_sizes; // sizes 5 to 10
    QListWidget *m_columns;
    platform::InputAlert *m_alert;
};

// Opens the Print Options window for `list` over `owner` and waits until it is closed.
void showPrintOptions(const QAbstractItemModel &list, const QString &listName, QWidget *owner, PrintOptions &options,
                      const settings::SettingsStore &store);

} // namespace printing
