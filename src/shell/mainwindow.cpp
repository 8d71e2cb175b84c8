// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow.h"

#include "printing/estimatereport.h"
#include "jobwidgets/jobdetailsdialog.h"
#include "jobwidgets/jobsectionlist.h"
#include "estimator/jobsectionmodel.h"
#include "jobdocument/jobdocument.h"
#include "jobdocument/jobexport.h"
#include "jobdocument/recoverycopy.h"
#include "jobdocument/storedinputs.h"
#include "mixyourown/costmixture.h"
#include "estimator/metricunits.h"
#include "jobwidgets/jobcostspanel.h"
#include "jobwidgets/jobtotalspanel.h"
#include "jobwidgets/sectionentrypanel.h"
#include "formplacement.h"
#include "mixyourown/mixyourownwindow.h"
#include "mixyourown/mixyourownprinting.h"
#include "documentcommands.h"
#include "platform/pathhelper.h"
#include "platform/prompts.h"
#include "platformwidgets/windowshortcuts.h"
#include "printing/printoptionsdialog.h"
#include "settings/settingsstore.h"
#include "help/helpondemand.h"
#include "tools/aboutbox.h"
#include "tools/calculator.h"
#include "tools/splashscreen.h"
#include "tools/settingswindow.h"
#include "tools/updatecheck.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QCloseEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace shell {

// m_reports is built from m_printerBinding and m_currentPrinter. Members are initialized in
// declaration order, so those must be declared before m_reports in the class.
MainWindow::MainWindow(settings::SettingsStore &settings, platform::Prompts &prompts, QWidget *parent)
    : QMainWindow(parent), m_settings(settings), m_prompts(prompts),
      m_printerBinding(settings.programIniFile(), QCoreApplication::applicationDirPath()),
      m_reports(m_printerBinding, settings::ProgramSection, m_currentPrinter, prompts)
{
    setObjectName(QStringLiteral("frmTVO"));
    // Created first, because the entry panel and job list below take actions such as
    // m_actions.add.
    m_actions = createMainActions(*this);

    m_document = new jobdocument::JobDocument(this);
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    // The panel receives the Add action, which it offers for the figures it shows (see newJob).
    m_panel = new jobwidgets::SectionEntryPanel(m_actions.add, m_prompts, central);
    layout->addWidget(m_panel);

    // Hands the list the commands it drives with its selection and rows. likePrint groups Print
    // Preview, Export PDF, Export CSV and Copy.
    jobwidgets::JobListActions listActions;
    listActions.add = m_actions.add;
    listActions.remove = m_actions.remove;
    listActions.removeAll = m_actions.removeAll;
    listActions.moveUp = m_actions.moveUp;
    listActions.moveDown = m_actions.moveDown;
    listActions.print = m_actions.print;
    listActions.editQuantity = m_actions.editQuantity;
    listActions.likePrint = {m_actions.printPreview, m_actions.exportPdf, m_actions.exportCsv, m_actions.copy};
    m_list = new jobwidgets::JobSectionList(*m_document, *m_panel, listActions, m_prompts, central);
    layout->addWidget(m_list, 1);
    // The costs share the totals' place, so the job list keeps its room in a small window.
    m_figures = new QTabWidget(central);
    m_figures->setObjectName(QStringLiteral("tabFigures"));
    m_figures->setDocumentMode(true);
    // With autoHide, the tab bar disappears when only the totals tab remains, that is, after
    // showCostsPanel removes the costs tab.
    m_figures->setTabBarAutoHide(true);
    m_figures->setTabPosition(QTabWidget::West);
    m_totals = new jobwidgets::JobTotalsPanel(*m_document, m_figures);
    m_figures->addTab(m_totals, tr("Tot&als"));
    m_costs = new jobwidgets::JobCostsPanel(*m_document, m_figures);
    m_figures->addTab(m_costs, tr("Co&sts"));
    // Sets the costs tab's tip once for the current figures; after that, cheapestChanged keeps it
    // current.
    tellCheapest(m_costs->cheapestText());
    connect(m_costs, &jobwidgets::JobCostsPanel::cheapestChanged, this, &MainWindow::tellCheapest);
    layout->addWidget(m_figures);
    // Each applied shape layout recomputes the document's totals.
    m_panel->onShapeLayoutApplied = [this] { m_document->recalculateTotals(); };
    connect(m_document, &jobdocument::JobDocument::unitsChanged, this, &MainWindow::showJobUnits);
    setCentralWidget(central);
    resize(940, 700);

    // The recovery copy lives in the "Recovery" subfolder of the application data folder (see
    // recoveryFolder).
    m_recovery = std::make_unique<jobdocument::RecoveryCopy>(*m_document, recoveryFolder());
    m_idleSave = new QTimer(this);
    m_idleSave->setSingleShot(true);
    m_idleSave->setInterval(IdleSaveDelayMs);
    connect(m_idleSave, &QTimer::timeout, this, &MainWindow::saveWhileIdle);
    // Every change restarts the single-shot timer, so saveWhileIdle runs only once IdleSaveDelayMs
    // passes with no further change. For example, ten edits in quick succession give a single save
    // after the last one.
    connect(m_document, &jobdocument::JobDocument::changed, m_idleSave, qOverload<>(&QTimer::start));
    // Saved or let go: the copy goes at once.
    connect(m_document, &jobdocument::JobDocument::modifiedChanged, this, [this](bool modified) {
        setWindowModified(modified);
        if (!modified)
            m_recovery->update();
    });
    // The lambda is evaluated at each export, so it compares against the job's file name at that
    // moment, not the one at construction.
    m_reports.setExportRefusal(
        [this](const QString &path) { return jobdocument::exportOverJobRefusal(path, m_document->fileName()); });

    // Commands are connected before startUp so that startUp's setChecked on View > Costs reaches
    // showCostsPanel through toggled.
    connectCommands();
    startUp();
}

MainWindow::~MainWindow() = default;

QString MainWindow::recoveryFolder() const
{
    return m_settings.appDataFolder() + u"/Recovery";
}

const QString &MainWindow::jobFileName() const
{
    return m_document->fileName();
}

bool MainWindow::isJobChanged() const
{
    return m_document->isModified();
}

estimator::JobSectionModel &MainWindow::jobModel() const
{
    return m_document->model();
}

void MainWindow::connectCommands()
{
    const MainActions &a = m_actions;
    connect(a.newJob, &QAction::triggered, this, &MainWindow::newJob);
    connect(a.open, &QAction::triggered, this, &MainWindow::open);
    connect(a.save, &QAction::triggered, this, &MainWindow::saveJobFile);
    connect(a.saveAs, &QAction::triggered, this, &MainWindow::saveJobFileAs);
    connect(a.combine, &QAction::triggered, this, &MainWindow::combineJobFile);
    connect(a.jobDetails, &QAction::triggered, this, [this] { jobwidgets::editJobDetails(this, *m_document); });
    // Each lambda captures its own i, so entry 3 always opens position 3 of the recent list,
    // whatever path is there now.
    for (int i = 0; i < RecentFiles::Places; ++i)
        connect(a.recentFiles[i], &QAction::triggered, this, [this, i] { openRecentFile(i); });
    // Closing through QWidget::close goes through closeEvent, so the unsaved-changes question
    // still applies.
    connect(a.close, &QAction::triggered, this, &QWidget::close);
    connect(a.print, &QAction::triggered, this, &MainWindow::printEstimate);
    connect(a.printPreview, &QAction::triggered, this, &MainWindow::showPrintPreview);
    connect(a.exportPdf, &QAction::triggered, this, &MainWindow::exportPdf);
    connect(a.exportCsv, &QAction::triggered, this, &MainWindow::exportCsv);
    // Copies the rows the list picks as tab-separated text, formatted in the job's units.
    connect(a.copy, &QAction::triggered, this, [this] {
        m_prompts.setClipboardText(jobdocument::rowsAsTabSeparated(m_list->rowsToCopy(), m_document->units()));
    });
    connect(a.printOptions, &QAction::triggered, this, &MainWindow::showPrintOptions);
    connect(a.printerSetup, &QAction::triggered, this, &MainWindow::showPrinterSetup);
    connect(a.mixYourOwn, &QAction::triggered, this, &MainWindow::showMixYourOwn);
    // Uses toggled rather than triggered, so programmatic setChecked calls, as in startUp, also
    // add or remove the tab.
    connect(a.viewCosts, &QAction::toggled, this, &MainWindow::showCostsPanel);

    connect(a.add, &QAction::triggered, m_list, &jobwidgets::JobSectionList::addSection);
    connect(a.remove, &QAction::triggered, m_list, &jobwidgets::JobSectionList::removeSection);
    connect(a.removeAll, &QAction::triggered, m_list, &jobwidgets::JobSectionList::removeAllSections);
    connect(a.moveUp, &QAction::triggered, m_list, &jobwidgets::JobSectionList::moveSectionUp);
    connect(a.moveDown, &QAction::triggered, m_list, &jobwidgets::JobSectionList::moveSectionDown);
    connect(a.editQuantity, &QAction::triggered, m_list, &jobwidgets::JobSectionList::editSectionQuantity);
    connectUndoHistory();
    connect(m_document, &jobdocument::JobDocument::fileNameChanged, this, &MainWindow::showJobFileName);

    connect(a.settings, &QAction::triggered, this, &MainWindow::showSettingsWindow);
    connect(a.unitsUS, &QAction::triggered, this, [this] { chooseUnits(estimator::UnitSystem::US); });
    connect(a.unitsMetric, &QAction::triggered, this, [this] { chooseUnits(estimator::UnitSystem::Metric); });
    // With no calculator the command offers this window's own Settings command, which keeps its splash flag.
    connect(a.calculator, &QAction::triggered, this, [this] {
        tools::runCalculator(this, m_settings, m_prompts, {}, [this] { m_actions.settings->trigger(); });
    });
    connect(a.checkForUpdate, &QAction::triggered, this, [this] { tools::runUpdateCheck(this, m_settings, m_prompts); });
    connect(a.contents, &QAction::triggered, this, &MainWindow::showHelpContents);
    connect(a.about, &QAction::triggered, this, [this] { tools::showAboutBox(this, windowIcon()); });

    // The Edit menu's shortcuts act wherever the focus is; Copy, Paste and Cut stay with the
    // text boxes. Undo and Redo always take the job's steps, never a box's own typing, even
    // when there is no step to take.
    QList<QKeySequence> editKeys;
    // Collects Ctrl+A, Ctrl+R, Ctrl+M, Ctrl+U and Ctrl+D from the five list commands; Copy's
    // Ctrl+C is left out.
    for (QAction *edit : {a.add, a.remove, a.removeAll, a.moveUp, a.moveDown})
        editKeys << edit->shortcut();
    platform::leaveShortcutsToWindow(*this, editKeys);
    // These are Ctrl+Z from Undo, and Ctrl+Shift+Z and Ctrl+Y from Redo.
    platform::leaveShortcutsToWindow(*this, a.undo->shortcuts() + a.redo->shortcuts(),
                                     platform::WhenWindowDoesNot::Swallow);

    // Ctrl+Tab steps through the shapes from anywhere in the window.
    auto *nextShape = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    // A QShortcut parented to the window has the window-wide context by default.
    nextShape->setObjectName(QStringLiteral("SelectNextShapeTab"));
    connect(nextShape, &QShortcut::activated, m_panel, &jobwidgets::SectionEntryPanel::selectNextShapeTab);
}

// Edit > Undo and Redo name the step they take back or do again ("Undo Remove Row").
void MainWindow::connectUndoHistory()
{
    QUndoStack &history = m_document->undoStack();
    const auto caption = [](QAction *action, const QString &command, const QString &step) {
        // An empty step leaves the bare command. A step of "Remove Row" gives the caption "U&ndo
        // Remove Row" and the tip "Undo Remove Row", with the mnemonic ampersand stripped.
        action->setText(step.isEmpty() ? command : command + u' ' + step);
        action->setToolTip(QString(action->text()).remove(u'&'));
    };
    // Enabling follows the stack directly, so Undo and Redo grey out exactly when there is no
    // step.
    connect(&history, &QUndoStack::canUndoChanged, m_actions.undo, &QAction::setEnabled);
    connect(&history, &QUndoStack::canRedoChanged, m_actions.redo, &QAction::setEnabled);
    connect(&history, &QUndoStack::undoTextChanged, this,
            [this, caption](const QString &step) { caption(m_actions.undo, tr("U&ndo"), step); });
    connect(&history, &QUndoStack::redoTextChanged, this,
            [this, caption](const QString &step) { caption(m_actions.redo, tr("R&edo"), step); });
    // Triggers go to the document's own undo and redo, not to the QUndoStack itself.
    connect(m_actions.undo, &QAction::triggered, m_document, &jobdocument::JobDocument::undo);
    connect(m_actions.redo, &QAction::triggered, m_document, &jobdocument::JobDocument::redo);
}

// The costs tab tells the cheapest way while the totals are in front.
void MainWindow::tellCheapest(const QString &text)
{
    // indexOf gives -1 while the costs tab is removed, so no tip is set then. showCostsPanel calls
    // this again after adding the tab back.
    const int at = m_figures->indexOf(m_costs);
    if (at >= 0)
        m_figures->setTabToolTip(at, text);
}

// Asked for, the costs come into sight; put away, the totals take their place again.
void MainWindow::showCostsPanel(bool shown)
{
    // Taken out rather than hidden, so the tab bar goes with it.
    const int at = m_figures->indexOf(m_costs);
    // Hiding a costs tab that is already gone, or showing one already present, skips the removal
    // or the re-adding. In the second case the tab is only brought to the front.
    if (!shown && at >= 0) {
        m_figures->removeTab(at);
        // removeTab does not delete the page, so it is hidden to keep it out of sight until it is
        // added back.
        m_costs->hide();
    } else if (shown) {
        if (at < 0)
            m_figures->addTab(m_costs, tr("Co&sts"));
        m_figures->setCurrentWidget(m_costs);
    }
    tellCheapest(m_costs->cheapestText());
}

void MainWindow::showSettingsWindow()
{
    // The window returns the splash flag the user left. The callback reloads the metric bags into
    // the document when the settings window asks for it.
    m_splashFlag = tools::showSettingsWindow(this, m_settings, m_prompts, m_splashFlag, [this] {
        m_document->setMetricBags(jobdocument::storedMetricBags(m_settings));
    });
    // The units chosen there are those of the next new job (and of this one while it is untouched).
    m_document->setNewJobUnits(estimator::newJobUnits(m_settings.read(settings::MeasurementUnits)));
}

// A job with sections keeps its units, and the menu its check: the document says why.
void MainWindow::chooseUnits(estimator::UnitSystem units)
{
    // Runs showJobUnits even after a refusal, so the menu check returns to the job's actual units.
    if (const QString refusal = m_document->setUnits(units); !refusal.isEmpty())
        m_prompts.tell(this, tr("Units"), refusal, platform::Prompts::Icon::Information);
    showJobUnits();
}

void MainWindow::showJobUnits()
{
    const estimator::JobUnits &units = m_document->units();
    m_panel->setUnits(units);
    (units.isMetric() ? m_actions.unitsMetric : m_actions.unitsUS)->setChecked(true);
    // The title shows whether the job is metric, so a change of units retitles the window.
    showJobFileName(m_document->fileName());
}

void MainWindow::dispatchToolbarKey(const QString &key)
{
    // An unknown key and a disabled action both do nothing. For example, "save" matches no key,
    // because the key is "Save".
    if (QAction *action = m_actions.actionForToolbarKey(key); action && action->isEnabled())
        action->trigger();
}

void MainWindow::startUp()
{
    bool ok = false;
    // The value is trimmed first; a value that is not a number becomes 0. " 1 " shows the splash,
    // while "2" is kept as the flag but shows none.
    const int splash = m_settings.read(settings::SplashOnOff).trimmed().toInt(&ok);
    m_splashFlag = ok ? splash : 0;

    // The print server is asked when the user prints, so it never holds the window back.
    if (m_splashFlag == 1)
        m_splash = tools::showStartupSplash(this, windowIcon());
    // The percentages are fixed steps; showProgress does nothing when no splash is open.
    showProgress(5);
    showProgress(10);
    m_printOptions.load(m_settings);
    showProgress(20);
    showProgress(30);
    m_settings.ensureDataFolders();
    showProgress(40);
    m_recentFiles.load(m_settings);
    refreshRecentFilesMenu();

    // The prices, tax and truck limits go into the job as the command line's summary puts them.
    jobdocument::loadStoredInputs(*m_document, m_settings);
    m_document->setCostMixtures(mixyourown::storedCostMixtures(m_settings));
    m_panel->wasteBox()->setText(jobdocument::storedWastePercent(m_settings));
    // "0" selects size option 0; any other stored value selects 1. saveSessionSettings writes the
    // same two values back.
    m_panel->setSizeOption(m_settings.read(settings::MeasurementInchesFeet).trimmed() == u"0" ? 0 : 1);
    showProgress(50);
    showProgress(60);

    // Told before the saved window placement is restored, and only once, through the flags read in
    // shutDown.
    tellIfSettingsFileUnusable();
    formplacement::restore(*this, m_settings);
    // Any value other than "0" keeps Costs checked. Because the action starts checked, only "0"
    // emits toggled and removes the tab.
    m_actions.viewCosts->setChecked(m_settings.read(settings::ShowCosts).trimmed() != u"0");
    showJobFileName(m_document->fileName());
    showProgress(100);
    // With the pointer cleared, later showProgress calls do nothing.
    m_splash = nullptr; // it closes itself when its time is up
    startUpdateChecker();
}

// Said once, rather than let every setting fall back to its default or be dropped at the end in silence.
void MainWindow::tellIfSettingsFileUnusable()
{
    // A file problem takes precedence over damage. Only a problem sets m_settingsUnkeptSaid, which
    // keeps shutDown from repeating the warning.
    if (const QString why = m_settings.fileProblem(); !why.isEmpty()) {
        m_prompts.tell(this, tr("Settings"), why, platform::Prompts::Icon::Warning);
        m_settingsUnkeptSaid = true;
    } else if (const QString damage = m_settings.fileDamage(); !damage.isEmpty()) {
        m_prompts.tell(this, tr("Settings"), damage, platform::Prompts::Icon::Warning);
    }
}

void MainWindow::showProgress(int percent)
{
    if (m_splash)
        m_splash->showProgress(tr("Loading...."), percent);
}

void MainWindow::startUpdateChecker()
{
    // Parented to the window, so the checker lives until the window is destroyed. It is given only
    // the executable's file name, without its folder.
    auto *checker = new tools::UpdateChecker(m_settings, this);
    connect(checker, &tools::UpdateChecker::versionRead, this, [this](int major, int minor, int revision) {
        m_actions.checkForUpdate->setText(tools::updateMenuCaption(major, minor, revision));
    });
    connect(checker, &tools::UpdateChecker::updateAvailable, this,
            [this](const QString &executableName, qint64 version) {
                tools::tellUpdateVersionAvailable(this, m_prompts, executableName, version);
            });
    checker->start(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void MainWindow::saveSessionSettings()
{
    // Mirrors startUp: size option 0 is written as "0", anything else as "1".
    m_settings.write(settings::MeasurementInchesFeet, m_panel->sizeOption() == 0 ? QStringLiteral("0") : QStringLiteral("1"));
    jobdocument::saveInputs(*m_document, m_settings);
}

void MainWindow::saveWhileIdle()
{
    m_recovery->update();
    // The ChangesOnly guard lasts until the function returns, so saveSessionSettings writes under
    // it.
    const settings::SettingsStore::ChangesOnly changesOnly(m_settings);
    saveSessionSettings();
}

void MainWindow::shutDown()
{
    // Stopped first, so an idle save cannot run while or after the settings are written.
    m_idleSave->stop();
    m_settings.takeWriteError(); // what failed before is written again now: only that counts
    {
        // Another program may have changed what this one only shows: that change stands.
        const settings::SettingsStore::ChangesOnly changesOnly(m_settings);
        formplacement::save(*this, m_settings);
        m_settings.write(settings::ShowCosts, m_actions.viewCosts->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        m_recentFiles.save(m_settings);
        saveSessionSettings();
        m_settings.write(settings::SplashOnOff, QString::number(m_splashFlag));
        m_printOptions.save(m_settings);
    }
    // Help windows are closed here because they have no owner and would otherwise outlive the main
    // window.
    help::programHelp().closeAll();
    // Not said twice: the start-up already said that settings are not kept.
    if (const QString error = m_settings.takeWriteError(); !error.isEmpty() && !m_settingsUnkeptSaid) {
        if (m_sessionEndingWithoutQuestions)
            qWarning("%s", qPrintable(error));
        else
            m_prompts.tell(this, tr("Settings"), tr("%1\n\nThe settings changed while the program ran are not kept.")
                                                     .arg(error),
                           platform::Prompts::Icon::Warning);
    }
    // Only a session ending without questions keeps a modified job as a recovery copy. After a
    // normal close, the question has already settled the changes.
    if (m_sessionEndingWithoutQuestions && m_document->isModified()) {
        // Closed without the question: the changes wait for the next start.
        m_recovery->update();
        m_recovery->leaveForNextStart();
    }
}

void MainWindow::offerRecoveredJob()
{
    using Answer = platform::Prompts::Answer;
    // Copies are offered one at a time. No discards a copy and moves to the next; Yes restores at
    // most one copy per call.
    for (const jobdocument::RecoveryCopy::LeftBehind &copy : jobdocument::RecoveryCopy::leftBehind(recoveryFolder())) {
        const QString job = copy.jobFileName.isEmpty() ? tr("a job not yet saved")
                                                       : QDir::toNativeSeparators(copy.jobFileName);
        const Answer answer = m_prompts.ask(
            this, tr("Restore unsaved changes?"),
            tr("Slabrook did not close normally. Unsaved changes to %1, from %2, were kept.\n\nRestore them? (No "
               "discards them.)")
                .arg(job, QLocale().toString(copy.savedAt, QLocale::ShortFormat)),
            platform::Prompts::Buttons::YesNo, Answer::Yes, platform::Prompts::Icon::Question);
        if (answer != Answer::Yes) {
            copy.discard();
            continue;
        }
        // Cancelling the save question for the current job stops here without discarding the
        // offered copy.
        if (maybeSaveChanges())
            return; // the copy stays for a later start
        const jobdocument::ReadOutcome read = m_document->restore(copy.copy, copy.jobFileName);
        if (read.status == jobdocument::ReadOutcome::Status::Unreadable) {
            m_prompts.tell(this, tr("Restore unsaved changes?"), read.error, platform::Prompts::Icon::Warning);
            return; // kept, as it holds what it holds
        }
        // After a restore the list starts with no selection, and its commands match the restored
        // rows.
        m_list->view()->clearSelection();
        m_list->updateListCommands();
        // This program's own copy first, then the old one goes.
        m_recovery->update();
        copy.discard();
        return;
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A true result means "do not go on", so the close is refused. A session ending without
    // questions skips the question entirely.
    if (!m_sessionEndingWithoutQuestions && maybeSaveChanges()) {
        event->ignore();
        return;
    }
    shutDown();
    event->accept();
}

void MainWindow::endSession(bool mayAsk)
{
    // The flag is set before close() so that closeEvent sees it.
    m_sessionEndingWithoutQuestions = !mayAsk;
    close();
}

void MainWindow::showJobFileName(const QString &path)
{
    // Save is enabled only for a path canSave accepts; the title also shows the job's unit system.
    m_actions.save->setEnabled(documentcommands::canSave(path));
    setWindowTitle(documentcommands::windowTitle(path, m_document->units().isMetric()));
}

// Written at once, so that another program's list and a crash keep the entry.
void MainWindow::keepRecentFiles()
{
    m_recentFiles.save(m_settings);
    refreshRecentFilesMenu();
}

void MainWindow::refreshRecentFilesMenu()
{
    for (int i = 0; i < RecentFiles::Places; ++i) {
        QAction *entry = m_actions.recentFiles[i];
        entry->setText(m_recentFiles.caption(i));
        entry->setData(m_recentFiles.path(i));
        entry->setVisible(m_recentFiles.isShown(i));
    }
}

// A true result tells callers to stop. After the shared question, a false dirty means the changes
// were let go: the document is marked clean and the caller goes on. Otherwise the caller goes on
// only if the job is no longer modified.
bool MainWindow::maybeSaveChanges()
{
    bool dirty = m_document->isModified();
    if (documentcommands::maybeSaveChanges(dirty, m_prompts, this, [this] { saveJobFile(); }))
        return true;
    if (!dirty) {
        m_document->markClean(); // No: the changes are let go
        return false;
    }
    // A save that was cancelled or failed leaves the job changed: going on would lose it.
    return m_document->isModified();
}

void MainWindow::newJob()
{
    if (maybeSaveChanges())
        return;
    // The commands are switched off before the panel and document are reset; updateListCommands
    // then sets the list commands again for the empty job.
    m_actions.add->setEnabled(false);
    m_list->setRowCommandsEnabled(false);
    m_actions.removeAll->setEnabled(false);
    m_actions.print->setEnabled(false);
    // Figures first: a changed waste then recomputes them and offers Add for what they show.
    m_panel->clearFigures();
    m_panel->wasteBox()->setText(jobdocument::storedWastePercent(m_settings));
    m_document->newJob();
    m_list->updateListCommands();
}

void MainWindow::open()
{
    if (maybeSaveChanges())
        return;
    // An empty path means the dialog was cancelled.
    const QString path = m_prompts.openFileName(this, documentcommands::openDialog(m_settings.jobsFolder()));
    if (path.isEmpty())
        return;
    openJobFile(path, false);
}

void MainWindow::openRecentFile(int position)
{
    const QString path = m_recentFiles.path(position);
    // The save question comes only for a file that exists, so a missing entry never disturbs the
    // current job.
    if (platform::paths::exists(path)) {
        if (maybeSaveChanges())
            return;
        openJobFile(path, false);
        return;
    }
    documentcommands::takeRecentFileToOpen(m_recentFiles, position, m_prompts, this);
    // Whatever takeRecentFileToOpen changed is written and the menu refreshed at once.
    keepRecentFiles();
}

bool MainWindow::openJobFile(const QString &path, bool combine)
{
    // Combine merges the file into the current job; open replaces it. Only an open is added to the
    // recent list.
    const jobdocument::ReadOutcome read = combine ? m_document->combine(path) : m_document->open(path);
    if (read.status == jobdocument::ReadOutcome::Status::Unreadable) {
        m_prompts.tell(this, documentcommands::openTitle(), read.error, platform::Prompts::Icon::Warning);
        return false;
    }
    m_list->view()->clearSelection();
    m_list->updateListCommands();
    if (!combine) {
        m_recentFiles.addFile(path);
        keepRecentFiles();
    }
    // Part of the file was read: say so; the job stays marked changed so it is not taken for the file.
    if (!read.ok())
        m_prompts.tell(this, documentcommands::openTitle(), read.error, platform::Prompts::Icon::Warning);
    // A partly read file returns false even though its rows are loaded.
    return read.ok();
}

bool MainWindow::tellIfSaveFailed(const QString &error)
{
    if (error.isEmpty())
        return false;
    m_prompts.tell(this, tr("Save"), error, platform::Prompts::Icon::Critical);
    return true;
}

bool MainWindow::saveJobFile()
{
    // A job with no file name goes straight to Save As.
    if (m_document->fileName().isEmpty())
        return saveJobFileAs();
    using Answer = platform::Prompts::Answer;
    using Buttons = platform::Prompts::Buttons;
    const QString shown = QDir::toNativeSeparators(m_document->fileName());
    // What was read of a damaged file is not written over it without a yes.
    if (m_document->wasReadInPart()
        && m_prompts.ask(this, documentcommands::saveTitle(), documentcommands::readInPartQuestion(shown), Buttons::YesNo,
                         Answer::No, platform::Prompts::Icon::Warning) != Answer::Yes)
        return saveJobFileAs();
    if (m_document->fileChangedOnDisk()) {
        // On a file changed on disk, Yes overwrites it, No turns to Save As, and Cancel or any
        // other answer saves nothing and returns false.
        switch (m_prompts.ask(this, documentcommands::changedOnDiskTitle(), documentcommands::changedOnDiskQuestion(shown),
                              Buttons::YesNoCancel, Answer::Cancel, platform::Prompts::Icon::Warning)) {
        case Answer::Yes:
            break;
        case Answer::No:
            return saveJobFileAs();
        default:
            return false;
        }
    }
    // An empty error string means the save succeeded, so true is returned.
    return !tellIfSaveFailed(m_document->save());
}

bool MainWindow::saveJobFileAs()
{
    const QString path = m_prompts.saveFileName(this, documentcommands::saveAsDialog(m_settings.jobsFolder()));
    // The || short-circuits: a cancelled dialog never saves, and the recent list changes only
    // after a save succeeds.
    if (path.isEmpty() || tellIfSaveFailed(m_document->saveAs(path)))
        return false;
    m_recentFiles.addFile(path);
    keepRecentFiles();
    return true;
}

void MainWindow::combineJobFile()
{
    const QString path = m_prompts.openFileName(this, documentcommands::combineDialog(m_settings.jobsFolder()));
    if (path.isEmpty())
        return;
    openJobFile(path, true);
}

// The estimate as every output draws it: the job's rows and totals, the list's column widths.
printing::RenderReport MainWindow::estimateRender() const
{
    printing::EstimateReportSetup setup =
        printing::estimateReportSetup(m_document->totals(), m_document->inputs(), m_document->costs(),
                                      m_document->fileName(), m_settings,
                                      printing::estimateDetails(m_document->details()));
    // The preset widths are replaced by the header's section size for each model column.
    // logicalDpiX lets those pixel widths be turned into printed lengths.
    setup.columnWidths.clear(); // the list's own widths, as shown
    for (int c = 0; c < jobModel().columnCount(); ++c)
        setup.columnWidths.append(m_list->view()->header()->sectionSize(c));
    setup.pixelsPerInch = logicalDpiX();
    return printing::estimateRenderer(jobModel(), setup, m_printOptions);
}

QString MainWindow::reportTitle() const
{
    return printing::estimateReportTitle(m_document->fileName());
}

platform::Prompts::FileDialog MainWindow::pdfDialog() const
{
    return documentcommands::exportDialog(m_settings.jobsFolder(), m_document->fileName(), tr("Export PDF"),
                                          tr("PDF Files (*.pdf)"), QStringLiteral("pdf"));
}

// The job list stays exactly as it is; only its selection is cleared.
bool MainWindow::printEstimate()
{
    // An empty job only beeps and counts as not printed.
    if (jobModel().isEmpty()) {
        m_prompts.beep();
        return false;
    }
    m_list->view()->clearSelection();
    return m_reports.print(this, reportTitle(), estimateRender(), pdfDialog());
}

void MainWindow::showPrintPreview()
{
    if (jobModel().isEmpty()) {
        m_prompts.beep();
        return;
    }
    m_reports.preview(this, reportTitle(), estimateRender(), pdfDialog());
}

bool MainWindow::exportPdf()
{
    return m_reports.exportPdf(this, reportTitle(), estimateRender(), pdfDialog());
}

bool MainWindow::exportCsv()
{
    const QString path = m_prompts.saveFileName(
        this, documentcommands::exportDialog(m_settings.jobsFolder(), m_document->fileName(), tr("Export CSV"),
                                             tr("CSV Files (*.csv)"), QStringLiteral("csv")));
    // A cancelled dialog returns false without writing anything.
    if (path.isEmpty())
        return false;
    const QString error = jobdocument::exportCsv(*m_document, path);
    if (!error.isEmpty())
        m_prompts.tell(this, tr("Export CSV"), error, platform::Prompts::Icon::Critical);
    // True only when exportCsv returned no error.
    return error.isEmpty();
}

void MainWindow::showPrintOptions()
{
    printing::showPrintOptions(jobModel(), QStringLiteral("lsvJS"), this, m_printOptions, m_settings);
}

void MainWindow::showPrinterSetup()
{
    m_reports.showPrinterSetup();
}

void MainWindow::showHelpContents()
{
    help::programHelp().show(this, m_prompts);
}

void MainWindow::showMixYourOwn()
{
    // Opened as a modal dialog on the stack, so exec() returns only when the user closes it.
    mixyourown::MixYourOwnWindow window(m_settings, m_prompts, this,
                                        mixyourown::programPrinting(m_reports, m_printOptions, m_settings));
    // The window opens in the job's unit system.
    window.setJobUnits(m_document->units().system);
    window.exec();
    // The job is costed with the mixtures as the window left them in the user's file.
    m_document->setCostMixtures(mixyourown::storedCostMixtures(m_settings));
}

} // namespace shell
