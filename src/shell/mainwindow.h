// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mainactions.h"
#include "printing/currentprinter.h"
#include "printing/printerbinding.h"
#include "printing/printoptions.h"
#include "printing/reportoutput.h"
#include "recentfiles.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QTabWidget;
class QTimer;

namespace platform { class Prompts; }

namespace estimator {
class JobSectionModel;
enum class UnitSystem;
}
namespace jobwidgets {
class JobSectionList;
class JobCostsPanel;
class JobTotalsPanel;
class SectionEntryPanel;
}
namespace jobdocument {
class JobDocument;
class RecoveryCopy;
}

namespace settings { class SettingsStore; }

namespace shell {

namespace tools { class SplashScreen; }

// The program's main window: the entry panel above, the job list and its totals below,
// the menus and toolbar around them, and the job as one document.
class MainWindow final : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(settings::SettingsStore &settings, platform::Prompts &prompts, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Document commands.
    void newJob();
    void open();
    void openRecentFile(int position);
    bool saveJobFile();   // true when the job was written
    bool saveJobFileAs(); // true when the job was written
    void combineJobFile();
    // Reads a job file into the list: replacing the job, or appended to it (combine).
    bool openJobFile(const QString &path, bool combine);
    // True when the caller must stop: the user cancelled, or the changes could not be saved.
    bool maybeSaveChanges();

    const QString &jobFileName() const;
    bool isJobChanged() const;
    const MainActions &actions() const { return m_actions; }
    const RecentFiles &recentFiles() const { return m_recentFiles; }
    jobdocument::JobDocument &document() const { return *m_document; }
    estimator::JobSectionModel &jobModel() const;

    // Report commands.
    bool printEstimate();
    void showPrintPreview();
    bool exportPdf(); // true when the file was written
    bool exportCsv(); // true when the file was written
    void showPrintOptions();
    void showPrinterSetup();
    void showMixYourOwn();
    void showHelpContents();
    // Whether the print server listed a printer when last asked (on printing).
    bool printerAvailable() const { return m_reports.wasPrinterAvailable(); }

    // Runs the command of a toolbar button by its key; an unknown key does nothing.
    void dispatchToolbarKey(const QString &key);

    // The session is ending: close without asking when no questions may be asked. Unsaved
    // changes are then kept as a recovery copy, offered back at the next start.
    void endSession(bool mayAsk);

    // Offers back the unsaved changes a program left when it ended without closing (a crash,
    // a kill, a session that ended). Called once the window shows.
    void offerRecoveredJob();
    // Where copies of unsaved changes are kept while the job holds some.
    QString recoveryFolder() const;
    // A few seconds after the last change the recovery copy and the session's settings are
    // written, so that a crash loses neither.
    static constexpr int IdleSaveDelayMs = 3000;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void startUp();
    void showProgress(int percent);
    void tellIfSettingsFileUnusable();
    void startUpdateChecker();
    void shutDown();
    void connectCommands();
    void connectUndoHistory();
    void showJobFileName(const QString &path);
    void showJobUnits();
    void showCostsPanel(bool shown);
    void tellCheapest(const QString &text);
    void chooseUnits(estimator::UnitSystem units);
    void showSettingsWindow();
    void refreshRecentFilesMenu();
    void keepRecentFiles();
    void saveWhileIdle();
    void saveSessionSettings();
    bool tellIfSaveFailed(const QString &error);
    printing::RenderReport estimateRender() const;
    QString reportTitle() const;
    platform::Prompts::FileDialog pdfDialog() const;

    settings::SettingsStore &m_settings;
    platform::Prompts &m_prompts;
    MainActions m_actions;
    jobdocument::JobDocument *m_document = nullptr;
    jobwidgets::SectionEntryPanel *m_panel = nullptr;
    jobwidgets::JobSectionList *m_list = nullptr;
    jobwidgets::JobTotalsPanel *m_totals = nullptr;
    jobwidgets::JobCostsPanel *m_costs = nullptr;
    QTabWidget *m_figures = nullptr; // the totals, and the costs when they are shown
    RecentFiles m_recentFiles;
    int m_splashFlag = 0;
    printing::PrinterBinding m_printerBinding;
    printing::CurrentPrinter m_currentPrinter; // the system's default until a stored choice is applied
    printing::PrintOptions m_printOptions;
    printing::ReportOutput m_reports;
    QPointer<tools::SplashScreen> m_splash;
    bool m_sessionEndingWithoutQuestions = false;
    bool m_settingsUnkeptSaid = false;
    std::unique_ptr<jobdocument::RecoveryCopy> m_recovery;
    QTimer *m_idleSave = nullptr;
};

} // namespace shell
