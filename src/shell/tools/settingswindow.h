// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
namespace platform { class Prompts; }
namespace settings { class SettingsStore; }

namespace shell::tools {

// frmSTS: the default waste percent, the splash switch and the calculator command.
// The splash switch takes effect as soon as it is clicked, whichever way the window closes;
// the three settings are written only by OK.
class SettingsWindow : public QDialog
{
    Q_OBJECT

public:
    SettingsWindow(const settings::SettingsStore &store, platform::Prompts &prompts, int splashFlag,
                   QWidget *parent = nullptr);

    int splashFlag() const { return m_splashFlag; }

    // The hint an empty calculator box shows.
    static QString calculatorHint();

    // The waste entries, 0 to 10 in steps of 0.1, in the locale's number form.
    static QStringList wasteEntries();

Q_SIGNALS:
    void splashFlagChanged(int flag);

private:
    void load();
    void browse();
    void save();

    const settings::SettingsStore &m_store;
    platform::Prompts &m_prompts;
    int m_splashFlag = 0;
    QCheckBox *m_chkSplash = nullptr;
    QComboBox *m_cboWaste = nullptr;
    QLineEdit *m_txtCalc = nullptr;
};

// Options > Settings: shows the window modal over `parent` and returns the splash flag as the
// user left it (the caller keeps it and stores it at shut-down).
int showSettingsWindow(QWidget *parent, const settings::SettingsStore &store, platform::Prompts &prompts, int splashFlag);

} // namespace shell::tools
