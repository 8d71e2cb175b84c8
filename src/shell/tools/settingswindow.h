// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
namespace platform { class Prompts; }
namespace settings { class SettingsStore; }

namespace shell::tools {

class LetterheadEditor;

// frmSTS: the default waste percent, the splash switch, the calculator command, the units of
// new jobs, the four metric bags and the estimate's letterhead. The splash switch takes effect
// as soon as it is clicked, whichever way the window closes; the other settings are written
// only by OK, and only when every bag's mass and yield is a number above 0. A write that fails
// is said and the window stays open, so nothing typed is lost.
class SettingsWindow : public QDialog
{
    Q_OBJECT

public:
    SettingsWindow(const settings::SettingsStore &store, platform::Prompts &prompts, int splashFlag,
                   QWidget *parent = nullptr);

    int splashFlag() const { return m_splashFlag; }
    // Whether OK stored metric bag sizes other than those in use before.
    bool metricBagsChanged() const { return m_metricBagsChanged; }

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
    bool checkMetricBags();
    void loadMetricBags();

    const settings::SettingsStore &m_store;
    platform::Prompts &m_prompts;
    int m_splashFlag = 0;
    QCheckBox *m_chkSplash = nullptr;
    QComboBox *m_cboWaste = nullptr;
    QLineEdit *m_txtCalc = nullptr;
    QComboBox *m_cboUnits = nullptr;
    std::array<QLineEdit *, 4> m_txtMetricMass{};
    std::array<QLineEdit *, 4> m_txtMetricYield{};
    LetterheadEditor *m_letterhead = nullptr;
    bool m_metricBagsChanged = false;
};

// Options > Settings: shows the window modal over `parent` and returns the splash flag as the
// user left it (the caller keeps it and stores it at shut-down). `metricBagsChanged` runs after
// OK stored other metric bag sizes, for the caller to read them again.
int showSettingsWindow(QWidget *parent, const settings::SettingsStore &store, platform::Prompts &prompts, int splashFlag,
                       const std::function<void()> &metricBagsChanged = {});

} // namespace shell::tools
