#include "mainwindow.h"

#include "estimator/estimatereport.h"
#include "estimator/jobsectionlist.h"
#include "estimator/jobsectionmodel.h"
#include "estimator/jobtotalspanel.h"
#include "estimator/sectionentrypanel.h"
#include "formplacement.h"
#include "mixyourown/frmmyo.h"
#include "mixyourown/mixyourownprinting.h"
#include "documentcommands.h"
#include "jobfiles/jobfile.h"
#include "jobfiles/jobrecords.h"
#include "platform/pathhelper.h"
#include "platform/prompts.h"
#include "printing/frmpso.h"
#include "settings/settingsstore.h"
#include "help/htmlhelp.h"
#include "tools/aboutbox.h"
#include "tools/calculator.h"
#include "tools/splashscreen.h"
#include "tools/settingswindow.h"
#include "tools/updatecheck.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

namespace shell {

MainWindow::MainWindow(settings::SettingsStore &settings, platform::Prompts &prompts, QWidget *parent)
    : QMainWindow(parent), m_settings(settings), m_prompts(prompts),
      m_printerBinding(settings.ProgramIniFile(), QCoreApplication::applicationDirPath())
{
    setObjectName(QStringLiteral("frmTVO"));
    m_actions = createMainActions(*this);

    m_model = new estimator::JobSectionModel(this);
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    m_panel = new estimator::SectionEntryPanel(m_actions.add, m_prompts, central);
    layout->addWidget(m_panel);

    estimator::JobListActions listActions;
    listActions.add = m_actions.add;
    listActions.remove = m_actions.remove;
    listActions.removeAll = m_actions.removeAll;
    listActions.moveUp = m_actions.moveUp;
    listActions.moveDown = m_actions.moveDown;
    listActions.print = m_actions.print;
    listActions.editQuantity = m_actions.editQuantity;
    m_list = new estimator::JobSectionList(*m_model, *m_panel, listActions, m_prompts, central);
    layout->addWidget(m_list, 1);
    m_totals = new estimator::JobTotalsPanel(*m_model, central);
    layout->addWidget(m_totals);
    m_panel->onShapeLayoutApplied = [this] { m_totals->RecalculateJobTotals(); };

    m_jobFileLabel = new QLabel(central);
    m_jobFileLabel->setObjectName(QStringLiteral("lblP"));
    m_jobFileLabel->setVisible(false);
    setCentralWidget(central);
    resize(940, 700);

    connectCommands();
    startUp();
}

MainWindow::~MainWindow() = default;

void MainWindow::connectCommands()
{
    const MainActions &a = m_actions;
    connect(a.newJob, &QAction::triggered, this, &MainWindow::NewJob);
    connect(a.open, &QAction::triggered, this, &MainWindow::Open);
    connect(a.save, &QAction::triggered, this, &MainWindow::SaveJobFile);
    connect(a.saveAs, &QAction::triggered, this, &MainWindow::SaveJobFileAs);
    connect(a.combine, &QAction::triggered, this, &MainWindow::CombineJobFile);
    for (int i = 0; i < RecentFiles::Places; ++i)
        connect(a.recentFiles[i], &QAction::triggered, this, [this, i] { OpenRecentFile(i); });
    connect(a.close, &QAction::triggered, this, &QWidget::close);
    connect(a.print, &QAction::triggered, this, &MainWindow::PrintEstimate);
    connect(a.printOptions, &QAction::triggered, this, &MainWindow::ShowPrintOptions);
    connect(a.printerSetup, &QAction::triggered, this, &MainWindow::ShowPrinterSetup);
    connect(a.mixYourOwn, &QAction::triggered, this, &MainWindow::ShowMixYourOwn);

    connect(a.add, &QAction::triggered, m_list, &estimator::JobSectionList::AddSection);
    connect(a.remove, &QAction::triggered, m_list, &estimator::JobSectionList::RemoveSection);
    connect(a.removeAll, &QAction::triggered, m_list, &estimator::JobSectionList::RemoveAllSections);
    connect(a.moveUp, &QAction::triggered, m_list, &estimator::JobSectionList::MoveSectionUp);
    connect(a.moveDown, &QAction::triggered, m_list, &estimator::JobSectionList::MoveSectionDown);
    connect(a.editQuantity, &QAction::triggered, m_list, &estimator::JobSectionList::EditSectionQuantity);
    connect(m_list, &estimator::JobSectionList::jobChanged, this, [this] { setDirty(true); });

    // A description shows at once what a job file can keep of it (a double quote cannot be stored).
    auto *description = findChild<QLineEdit *>(QStringLiteral("txtDesp"));
    connect(description, &QLineEdit::textEdited, this, [description](const QString &text) {
        const QString storable = jobfiles::records::storableText(text);
        if (storable != text) {
            const int caret = description->cursorPosition();
            description->setText(storable);
            description->setCursorPosition(caret);
        }
    });

    connect(a.settings, &QAction::triggered, this,
            [this] { m_splashFlag = tools::ShowSettingsWindow(this, m_settings, m_prompts, m_splashFlag); });
    connect(a.calculator, &QAction::triggered, this, [this] { tools::RunCalculator(this, m_settings, m_prompts); });
    connect(a.checkForUpdate, &QAction::triggered, this, [this] { tools::RunUpdateCheck(this, m_settings, m_prompts); });
    connect(a.contents, &QAction::triggered, this, &MainWindow::ShowHelpContents);
    connect(a.about, &QAction::triggered, this, [this] { tools::ShowAboutBox(this, windowIcon()); });

    // Ctrl+Tab steps through the shapes from anywhere in the window.
    auto *nextShape = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    nextShape->setObjectName(QStringLiteral("SelectNextShapeTab"));
    connect(nextShape, &QShortcut::activated, m_panel, &estimator::SectionEntryPanel::SelectNextShapeTab);
}

void MainWindow::dispatchToolbarKey(const QString &key)
{
    if (QAction *action = m_actions.actionForToolbarKey(key); action && action->isEnabled())
        action->trigger();
}

void MainWindow::startUp()
{
    bool ok = false;
    const int splash = m_settings.read(settings::SplashOnOff).trimmed().toInt(&ok);
    m_splashFlag = ok ? splash : 0;

    m_printerBinding.RecallPrinterChoice(settings::ProgramSection, m_currentPrinter);
    m_wasPrinterAvailable = printing::PrinterIsInstalled();
    if (m_splashFlag == 1)
        m_splash = tools::ShowStartupSplash(this, windowIcon());
    showProgress(5);
    showProgress(10);
    m_printOptions.LoadPrintOptions(m_settings);
    showProgress(20);
    showProgress(30);
    m_settings.EnsureDataFolders();
    showProgress(40);
    m_model->clear();
    m_recentFiles.LoadRecentFiles(m_settings);
    refreshRecentFilesMenu();

    // Each assignment runs the box's change handling, as typing would.
    m_totals->taxBox()->setText(m_settings.read(settings::TaxPercent).trimmed());
    m_panel->wasteBox()->setText(m_settings.read(settings::WastePercent).trimmed());
    m_totals->minimumBox()->setText(m_settings.read(settings::TruckMin).trimmed());
    m_totals->maximumBox()->setText(m_settings.read(settings::TruckMax).trimmed());
    m_totals->truckCostBox()->setText(m_settings.read(settings::CostTruckYard).trimmed());
    const settings::Key *prices[] = {&settings::CostBagForty, &settings::CostBagSixty, &settings::CostBagEighty,
                                     &settings::CostBagNinty};
    for (int i = 0; i < 4; ++i)
        m_totals->priceBox(i)->setText(m_settings.read(*prices[i]).trimmed());
    m_panel->setSizeOption(m_settings.read(settings::MeasurementInchesFeet).trimmed() == u"0" ? 0 : 1);
    m_totals->RecalculateJobTotals();
    showProgress(50);
    showProgress(60);

    formplacement::restore(*this, m_settings);
    setCurJobFileName(QString());
    showProgress(100);
    m_splash = nullptr; // it closes itself when its time is up
    startUpdateChecker();
}

void MainWindow::showProgress(int percent)
{
    if (m_splash)
        m_splash->DisplayProgressThis(QStringLiteral("Loading...."), percent);
}

void MainWindow::startUpdateChecker()
{
    auto *checker = new tools::UpdateChecker(m_settings, this);
    connect(checker, &tools::UpdateChecker::UpdatedVersionMMR, this, [this](int major, int minor, int revision) {
        m_actions.checkForUpdate->setText(tools::updateMenuCaption(major, minor, revision));
    });
    connect(checker, &tools::UpdateChecker::UpdateVersionAvailable, this,
            [this](const QString &executableName, qint64 version) {
                tools::TellUpdateVersionAvailable(this, m_prompts, executableName, version);
            });
    checker->start(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void MainWindow::shutDown()
{
    formplacement::save(*this, m_settings);
    m_recentFiles.SaveRecentFiles(m_settings);
    m_settings.write(settings::MeasurementInchesFeet, m_panel->sizeOption() == 0 ? QStringLiteral("0") : QStringLiteral("1"));
    m_settings.write(settings::TaxPercent, m_totals->taxBox()->text());
    m_settings.write(settings::TruckMin, m_totals->minimumBox()->text());
    m_settings.write(settings::TruckMax, m_totals->maximumBox()->text());
    m_settings.write(settings::CostTruckYard, m_totals->truckCostBox()->text());
    const settings::Key *prices[] = {&settings::CostBagForty, &settings::CostBagSixty, &settings::CostBagEighty,
                                     &settings::CostBagNinty};
    for (int i = 0; i < 4; ++i)
        m_settings.write(*prices[i], m_totals->priceBox(i)->text());
    m_settings.write(settings::SplashOnOff, QString::number(m_splashFlag));
    m_printOptions.SavePrintOptions(m_settings);
    m_model->clear();
    help::cHTMHelp::ShowHTMLHlp(nullptr, QString(), QString(), 0, help::HelpCommand::CloseAll, QString());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!m_sessionEndingWithoutQuestions && CheckOnDirtyProject()) {
        event->ignore();
        return;
    }
    shutDown();
    event->accept();
}

void MainWindow::endSession(bool mayAsk)
{
    m_sessionEndingWithoutQuestions = !mayAsk;
    close();
}

void MainWindow::setCurJobFileName(const QString &path)
{
    m_curJobFileName = path;
    m_jobFileLabel->setText(path);
    m_actions.save->setEnabled(documentcommands::canSave(path));
    setWindowTitle(documentcommands::windowTitle(path));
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

bool MainWindow::CheckOnDirtyProject()
{
    const bool cancelled = documentcommands::CheckOnDirtyProject(m_dirtyProject, m_prompts, this, [this] { SaveJobFile(); });
    // A save that was cancelled or failed leaves the job changed: going on would lose it.
    return cancelled || m_dirtyProject;
}

void MainWindow::NewJob()
{
    if (CheckOnDirtyProject())
        return;
    m_actions.add->setEnabled(false);
    m_list->setRowCommandsEnabled(false);
    m_panel->wasteBox()->setText(m_settings.read(settings::WastePercent).trimmed());
    setCurJobFileName(QString());
    m_model->clear();
    m_list->updateListCommands();
    // A new job shows empty result boxes until its next change.
    for (const char *name : {"txtTCF", "txtTCY", "txtPCF", "txtPCY", "txt40", "txt60", "txt80", "txt90", "txtTJCF",
                             "txtTJCY", "txtB40", "txtB60", "txtB80", "txtB90", "txtTrucks", "txtYC", "txtTP40",
                             "txtTP60", "txtTP80", "txtTP90"}) {
        if (auto *box = findChild<QLineEdit *>(QString::fromLatin1(name)))
            box->clear();
    }
    setDirty(false);
}

void MainWindow::Open()
{
    if (CheckOnDirtyProject())
        return;
    const QString path = m_prompts.openFileName(this, documentcommands::openDialog(m_settings.jobsFolder()));
    if (path.isEmpty())
        return;
    OpenJobFile(path, false);
}

void MainWindow::OpenRecentFile(int position)
{
    const QString path = m_recentFiles.path(position);
    if (platform::paths::exists(path)) {
        if (CheckOnDirtyProject())
            return;
        OpenJobFile(path, false);
        return;
    }
    documentcommands::takeRecentFileToOpen(m_recentFiles, position, m_prompts, this);
    refreshRecentFilesMenu();
}

bool MainWindow::OpenJobFile(const QString &path, bool combine)
{
    const jobfiles::JobFileRead read = jobfiles::ReadJobFile(path);
    if (!read.ok() && read.rows.isEmpty()) {
        // Nothing could be read: the job stays as it was.
        m_prompts.tell(this, documentcommands::OpenTitle, read.error, platform::Prompts::Icon::Warning);
        return false;
    }
    if (combine)
        m_model->appendRows(read.rows);
    else
        m_model->setRows(read.rows);
    if (!combine)
        setCurJobFileName(path);
    m_list->view()->clearSelection();
    m_list->updateListCommands();
    if (!combine) {
        m_recentFiles.AddFileTo_MRUL(path);
        refreshRecentFilesMenu();
    }
    setDirty(combine);
    if (!read.ok()) {
        // Part of the file was read: say so, and treat the job as changed so it is not taken for the file.
        m_prompts.tell(this, documentcommands::OpenTitle, read.error, platform::Prompts::Icon::Warning);
        setDirty(true);
    }
    return read.ok();
}

bool MainWindow::writeJob(const QString &path)
{
    const platform::WriteResult written = jobfiles::WriteJobFile(path, m_model->rows());
    if (!written) {
        m_prompts.tell(this, QStringLiteral("Save"), written.error, platform::Prompts::Icon::Critical);
        return false;
    }
    return true;
}

bool MainWindow::SaveJobFile()
{
    if (m_curJobFileName.isEmpty())
        return SaveJobFileAs();
    if (!writeJob(m_curJobFileName))
        return false;
    setCurJobFileName(m_curJobFileName);
    setDirty(false);
    return true;
}

bool MainWindow::SaveJobFileAs()
{
    const QString path = m_prompts.saveFileName(this, documentcommands::saveAsDialog(m_settings.jobsFolder()));
    if (path.isEmpty() || !writeJob(path))
        return false;
    setDirty(false);
    setCurJobFileName(path);
    m_recentFiles.AddFileTo_MRUL(path);
    refreshRecentFilesMenu();
    return true;
}

void MainWindow::CombineJobFile()
{
    const QString path = m_prompts.openFileName(this, documentcommands::combineDialog(m_settings.jobsFolder()));
    if (path.isEmpty())
        return;
    OpenJobFile(path, true);
}

bool MainWindow::PrintEstimate()
{
    const estimator::JobTotals totals = m_totals->totals();
    estimator::EstimateReportSetup setup;
    setup.summary.totalCubicFeet = totals.totalCubicFeet;
    setup.summary.totalCubicYards = totals.totalCubicYards;
    setup.summary.bags = totals.bags;
    setup.summary.bagWeights = totals.bagWeights;
    setup.summary.bagCosts = totals.bagCosts;
    const estimator::JobTotalsInputs inputs = m_totals->inputs();
    setup.summary.bagPrices = inputs.bagPrices;
    setup.curJobFileName = m_curJobFileName;
    setup.wasPrinterAvailable = m_wasPrinterAvailable;
    setup.programIniFile = m_settings.ProgramIniFile();
    for (int c = 0; c < m_model->columnCount(); ++c)
        setup.columnWidths.append(m_list->view()->header()->sectionSize(c));
    setup.pixelsPerInch = logicalDpiX();
    setup.selection = m_list->view()->selectionModel();
    setup.parent = this;
    return estimator::PrintEstimate(*m_model, setup, m_currentPrinter, m_printOptions, m_prompts);
}

void MainWindow::ShowPrintOptions()
{
    printing::ShowPrintOptions(*m_model, QStringLiteral("lsvJS"), this, m_printOptions, m_settings);
}

void MainWindow::ShowPrinterSetup()
{
    if (m_printerBinding.ShowPrinterSetup(settings::ProgramSection))
        m_printerBinding.RecallPrinterChoice(settings::ProgramSection, m_currentPrinter);
}

void MainWindow::ShowHelpContents()
{
    help::ShowHelpWindow(this, m_prompts);
}

void MainWindow::ShowMixYourOwn()
{
    mixyourown::frmMYO window(m_settings, m_prompts, this,
                              mixyourown::programPrinting(m_printerBinding, settings::ProgramSection, m_currentPrinter,
                                                          m_printOptions, m_settings));
    window.exec();
}

} // namespace shell
