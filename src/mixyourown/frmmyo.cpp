// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmmyo.h"

#include "clsanmyor.h"
#include "mixturereport.h"
#include "platform/prompts.h"
#include "printing/printsurface.h"
#include "settings/settingsstore.h"
#include "yardranges.h"

#include <QActionGroup>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>

namespace mixyourown {

namespace {

// The column widths are kept in inches, and this figure turns them into screen pixels; the same
// figure goes into the report alongside the pixel widths it produced.
constexpr double kScreenPixelsPerInch = 96;

QString yardsCaption(int yards)
{
    // Yards show with no decimals: 12 gives "Number of Yards (12)".
    return u"Number of Yards (" + estimator::numtext::fixed(yards, 0) + u')';
}

} // namespace

// CustomizeWindowHint turns off the default title-bar buttons and WindowTitleHint keeps the title,
// so the usual way out is OK or Escape, and both reach reject().
frmMYO::frmMYO(settings::SettingsStore &settings, platform::Prompts &prompts, QWidget *owner,
               MixYourOwnPrinting printing)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_prompts(prompts), m_settings(settings), m_printing(std::move(printing)), m_session(settings, prompts)
{
    setObjectName(QStringLiteral("frmMYO"));
    setWindowTitle(QStringLiteral("Mix Your Own"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    setFont(font);
    // This is set before start(), so anything the session shows from then on is parented to this
    // window.
    m_session.setDialogParent(this);
    buildControls();
    buildMenus();

    // The session owns the yard count: a slider move goes to setYards, and yardsChanged comes back
    // to showYards, which blocks the slider so the round trip ends there.
    connect(&m_session, &MixYourOwnSession::yardsChanged, this, &frmMYO::showYards);
    connect(&m_session, &MixYourOwnSession::rangeChanged, this, &frmMYO::showRange);
    connect(m_slider, &QSlider::valueChanged, &m_session, &MixYourOwnSession::setYards);

    // The start: printer first, so a report from here goes to the stored printer choice.
    m_printerAvailable = m_printing.printerIsInstalled && m_printing.printerIsInstalled();
    // Each printing hook may be empty, and each use in this class tests it before calling it.
    if (m_printing.recallPrinter)
        m_printing.recallPrinter();
    // The session starts after the yards and range signals are connected, so whatever it sets at
    // the start is already shown on the slider, the label and the Options menu.
    m_session.start();

    // The menus' states are kept as an opened menu shows them, so their shortcuts act
    // exactly when the menu item would: never left dead, or alive, by an old opening.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &frmMYO::updateMenus);
    // Apart from the file name, the menu states depend only on the row count and the selection, so
    // these model signals and selectionChanged keep them current.
    const QAbstractItemModel *rows = &m_session.model();
    connect(rows, &QAbstractItemModel::rowsInserted, this, &frmMYO::updateMenus);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &frmMYO::updateMenus);
    connect(rows, &QAbstractItemModel::modelReset, this, &frmMYO::updateMenus);
    // This first run makes the shortcuts right before any menu has been opened.
    updateMenus();
}

void frmMYO::setCurMYOFileName(const QString &path)
{
    m_session.setCurMYOFileName(path);
    updateFileMenu();
}

frmMYO::~frmMYO() = default;

void frmMYO::buildControls()
{
    // The caption starts at 1 yard, matching the slider's start value.
    m_label = new QLabel(yardsCaption(1), this);
    m_label->setObjectName(QStringLiteral("lblRatio"));

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("Slider1"));
    // The slider begins in the first range, and showRange changes the maximum and tick interval
    // when the session picks another.
    m_slider->setRange(1, kYardRanges[0].maximum);
    m_slider->setValue(1);
    m_slider->setSingleStep(1);
    // The page step is also 1, so a click on the groove moves one yard, the same as an arrow key.
    m_slider->setPageStep(1);
    m_slider->setTickInterval(kYardRanges[0].tickEvery);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_label->setBuddy(m_slider);

    m_table = new QTreeView(this);
    m_table->setObjectName(QStringLiteral("lvwMx"));
    // The view shows the session's model directly; with edit triggers off, rows change only
    // through the session.
    m_table->setModel(&m_session.model());
    m_table->setRootIsDecorated(false);
    m_table->setItemsExpandable(false);
    m_table->setUniformRowHeights(true);
    m_table->setSortingEnabled(false);
    // A single whole-row selection lets selectedRow treat the first selected row as the only one.
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->header()->setSectionsMovable(false);
    int tableWidth = 0;
    for (int column = 0; column < MixtureModel::ColumnCount; ++column) {
        // For example, a column of 1.25 inches becomes lround(1.25 × 96) = 120 pixels.
        const int width = int(std::lround(MixtureModel::columnWidthInches(column) * kScreenPixelsPerInch));
        m_table->setColumnWidth(column, width);
        tableWidth += width;
    }
    // The summed column widths set the minimum width, and the fixed-size layout makes the dialog
    // take that size.
    m_table->setMinimumSize(tableWidth + 24, 200);
    connect(m_table, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_editMenu->popup(m_table->viewport()->mapToGlobal(at)); });

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    // OK goes through reject(), like Escape, so every way out passes the session's close check.
    connect(m_ok, &QPushButton::clicked, this, &frmMYO::reject);

    auto *layout = new QVBoxLayout(this);
    // SetFixedSize holds the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_label);
    layout->addWidget(m_slider);
    layout->addWidget(m_table);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
}

QAction *frmMYO::addItem(QMenu *menu, const QString &arrayName, int index, const QString &caption,
                         const QKeySequence &shortcut)
{
    // An empty caption makes a separator, which still gets a name and a place in the item array,
    // so the indices match the command numbers in onFileItem and onEditItem.
    QAction *action = caption.isEmpty() ? menu->addSeparator() : menu->addAction(caption);
    // Names come out as indexed names such as mnuFiles(5), one per place in the menu.
    action->setObjectName(arrayName + u'(' + QString::number(index) + u')');
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

void frmMYO::buildMenus()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("mnuBar"));
    // The bar is put on the layout, so this must run after buildControls has created that layout.
    layout()->setMenuBar(bar);

    m_fileMenu = bar->addMenu(QStringLiteral("&File"));
    m_fileMenu->setObjectName(QStringLiteral("mnuFile"));
    // A command's place in this array is its number in onFileItem; place 4 is the separator.
    const std::array<std::pair<const char16_t *, QKeySequence>, 8> files = {{
        {u"&New", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {u"&Open", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {u"&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {u"Save &As...", {}},
        {u"", {}},
        {u"&Print", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {u"Print Options", {}},
        {u"Printer &Setup", {}},
    }};
    for (int i = 0; i < int(files.size()); ++i) {
        QAction *item = addItem(m_fileMenu, QStringLiteral("mnuFiles"), i, QString::fromUtf16(files[std::size_t(i)].first),
                                files[std::size_t(i)].second);
        m_fileItems[std::size_t(i)] = item;
        connect(item, &QAction::triggered, this, [this, i] { onFileItem(i); });
    }
    // The preview and the PDF file follow Print.
    m_previewItem = new QAction(QStringLiteral("Print Pre&view..."), this);
    m_previewItem->setObjectName(QStringLiteral("mnuPrintPreview"));
    m_exportPdfItem = new QAction(QStringLiteral("E&xport PDF..."), this);
    m_exportPdfItem->setObjectName(QStringLiteral("mnuExportPdf"));
    // Preview and Export PDF go in before item 6, right after Print, and are kept outside
    // m_fileItems so its indices stay the same.
    m_fileMenu->insertActions(m_fileItems[6], {m_previewItem, m_exportPdfItem});
    connect(m_previewItem, &QAction::triggered, this, &frmMYO::PreviewMixtures);
    connect(m_exportPdfItem, &QAction::triggered, this, &frmMYO::ExportMixturesPdf);
    connect(m_fileMenu, &QMenu::aboutToShow, this, &frmMYO::updateFileMenu);

    m_editMenu = bar->addMenu(QStringLiteral("&Edit"));
    m_editMenu->setObjectName(QStringLiteral("mnuEdit"));
    // Places 0, 4 and 6 are separators, and onEditItem acts only on 1, 2, 3 and 5.
    const std::array<std::pair<const char16_t *, QKeySequence>, 7> edits = {{
        {u"", {}},
        {u"&Add New Mixture", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {u"Add Si&milar Mixture", QKeySequence(Qt::CTRL | Qt::Key_M)},
        {u"&Edit Ratio Mixture", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {u"", {}},
        {u"&Delete Item", {}},
        {u"", {}},
    }};
    for (int i = 0; i < int(edits.size()); ++i) {
        QAction *item = addItem(m_editMenu, QStringLiteral("mnuEdits"), i, QString::fromUtf16(edits[std::size_t(i)].first),
                                edits[std::size_t(i)].second);
        m_editItems[std::size_t(i)] = item;
        connect(item, &QAction::triggered, this, [this, i] { onEditItem(i); });
    }
    connect(m_editMenu, &QMenu::aboutToShow, this, &frmMYO::updateEditMenu);

    m_optionsMenu = bar->addMenu(QStringLiteral("&Options"));
    m_optionsMenu->setObjectName(QStringLiteral("mnuOptions"));
    // The exclusive group means that checking one range unchecks the others.
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < kRangeCount; ++i) {
        QAction *item = addItem(m_optionsMenu, QStringLiteral("mnuRanges"), i,
                                QString::fromUtf16(kYardRanges[std::size_t(i)].caption));
        item->setCheckable(true);
        group->addAction(item);
        m_rangeItems[std::size_t(i)] = item;
        // The item only asks the session to change the range; the check mark and the slider follow
        // through rangeChanged and showRange.
        connect(item, &QAction::triggered, this, [this, i] { m_session.SetYardRange(i); });
    }
}

void frmMYO::updateFileMenu()
{
    // Only New, Save and Save As are ever disabled here; Open and the print items stay enabled.
    const FileMenuState state = fileMenuState(m_session.model().rowCount(), selectedRow() >= 0,
                                              m_session.CurMYOFileName());
    m_fileItems[0]->setEnabled(state.newList);
    m_fileItems[2]->setEnabled(state.save);
    m_fileItems[3]->setEnabled(state.saveAs);
}

void frmMYO::updateMenus()
{
    updateFileMenu();
    updateEditMenu();
}

void frmMYO::updateEditMenu()
{
    const EditMenuState state = editMenuState(m_session.model().rowCount(), selectedRow() >= 0);
    m_editItems[1]->setEnabled(state.addNew);
    m_editItems[2]->setEnabled(state.addSimilar);
    m_editItems[3]->setEnabled(state.edit);
    m_editItems[5]->setEnabled(state.deleteItem);
}

void frmMYO::onFileItem(int index)
{
    switch (index) {
    case 0: m_session.NewMixtureList(); break;
    case 1: m_session.OpenMixtureFile(); break;
    case 2: m_session.SaveMixtureFile(); break;
    case 3: m_session.saveAsCommand(); break;
    case 5: PrintMixtures(); break;
    case 6:
        if (m_printing.showPrintOptions)
            m_printing.showPrintOptions(this, m_session.model());
        else
            notAvailable(QStringLiteral("Print Options"));
        break;
    case 7:
        if (!m_printing.showPrinterSetup)
            notAvailable(QStringLiteral("Printer Setup"));
        else if (m_printing.showPrinterSetup(this) && m_printing.recallPrinter)
            m_printing.recallPrinter();
        break;
    default: break;
    }
    // This also refreshes after the separator index or any command that changed nothing.
    updateFileMenu(); // Open and Save As may have named another file
}

void frmMYO::onEditItem(int index)
{
    // Similar, Edit and Delete need rows; Add New does not, and EditSelectedMixture also stops
    // when nothing is selected.
    const bool hasRows = m_session.model().rowCount() > 0;
    switch (index) {
    case 1: AddNewMixture(); break;
    case 2:
        if (hasRows)
            EditSelectedMixture(clsANMYOR::AddSimilar);
        break;
    case 3:
        if (hasRows)
            EditSelectedMixture(clsANMYOR::Edit);
        break;
    case 5:
        if (hasRows) {
            m_session.DeleteItem(selectedRow());
            // Both the selection and the current index are cleared, so no row stays marked and the
            // next menu update sees no selection.
            m_table->clearSelection();
            m_table->setCurrentIndex({});
        }
        break;
    default: break;
    }
}

void frmMYO::showYards(int yards)
{
    // The value is set only when it differs, and the blocker stops valueChanged from calling
    // setYards again.
    if (m_slider->value() != yards) {
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(yards);
    }
    m_label->setText(yardsCaption(yards));
}

void frmMYO::showRange(int index)
{
    // index must be below kRangeCount, because it indexes both arrays without a check.
    m_rangeItems[std::size_t(index)]->setChecked(true);
    const QSignalBlocker blocker(m_slider); // the session limits the yards itself
    m_slider->setMaximum(kYardRanges[std::size_t(index)].maximum);
    m_slider->setTickInterval(kYardRanges[std::size_t(index)].tickEvery);
}

int frmMYO::selectedRow() const
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    // The result is -1 when nothing is selected; with single selection there is at most one row.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void frmMYO::runEditor(clsANMYOR &controller)
{
    // The handler sets bFound before the signal returns. The controller lives on the caller's
    // stack, so this connection ends when the controller is destroyed.
    connect(&controller, &clsANMYOR::AskForMixture, this,
            [this](double dlBgs, double dlSnd, double dlAgg, double dlGal, bool &bFound) {
                bFound = m_session.model().FindMixture(dlBgs, dlSnd, dlAgg, dlGal);
            });
    // When set, m_editorRunner replaces the modal editor and gets the same controller.
    if (m_editorRunner)
        m_editorRunner(controller);
    else
        controller.ShowANMYOR(this);
    // An opening that changed nothing leaves the flag as it was.
    if (controller.AddedANewRatio())
        m_session.setAddedANewRatio(true);
    // The mixtures are rescaled after every run, whether or not the editor changed anything.
    m_session.RescaleMixtures();
}

void frmMYO::AddNewMixture()
{
    // Add New passes no start values, and the row stays at -1.
    clsANMYOR cANMYOR;
    cANMYOR.setMxLstView(&m_session.model());
    cANMYOR.setModeAddEdit(clsANMYOR::AddNew);
    runEditor(cANMYOR);
}

void frmMYO::EditSelectedMixture(quint8 mode)
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // The row's values are turned into strings before the editor runs, so the editor works from
    // copies.
    const MixtureRow &mixture = m_session.model().row(row);
    clsANMYOR cANMYOR;
    cANMYOR.setMxListItem(row);
    cANMYOR.setMxLstView(&m_session.model());
    cANMYOR.setModeAddEdit(mode);
    cANMYOR.setAddNewBagsNumber(estimator::numtext::general(mixture.bagsPerYard));
    cANMYOR.setAddNewSandCF(estimator::numtext::general(mixture.sandPerYard));
    cANMYOR.setAddNewAggregateCF(estimator::numtext::general(mixture.stonePerYard));
    cANMYOR.setAddNewDescription(mixture.strength);
    cANMYOR.setAddGalsWaterPerBag(estimator::numtext::general(mixture.waterPerBag));
    runEditor(cANMYOR);
}

MixtureReport frmMYO::mixtureReport() const
{
    MixtureReport report;
    report.model = &m_session.model();
    report.iniFile = m_settings.ProgramIniFile();
    // A hook, when present, gives the font size and grid choice; otherwise they come from the
    // stored settings text.
    report.fontSize = m_printing.printFontSize ? m_printing.printFontSize()
                                               : printFontSizeFromText(m_settings.read(settings::PrintSize));
    report.showGrid = m_printing.printGrid ? m_printing.printGrid()
                                           : printGridFromText(m_settings.read(settings::PrintGrid));
    // The widths come from the view, so a column the user has resized keeps that width in the
    // report.
    for (int column = 0; column < MixtureModel::ColumnCount; ++column)
        report.columnWidths << m_table->columnWidth(column);
    report.pixelsPerInch = kScreenPixelsPerInch;
    return report;
}

printing::RenderReport frmMYO::mixtureRender() const
{
    // The report's settings and widths are fixed now, when the lambda is made; the model is
    // reached through its pointer each time the render runs.
    return [report = mixtureReport()](printing::PrintSurface &surface) { return printMixtureReport(report, surface); };
}

void frmMYO::PrintMixtures()
{
    // An empty table only beeps; nothing is printed.
    if (m_session.model().isEmpty()) {
        m_prompts.beep();
        return;
    }
    // A print hook takes over the whole job, so the printer and surface checks below apply only
    // without it.
    if (m_printing.print) {
        m_table->clearSelection();
        m_printing.print(this, kMixtureReportTitle, mixtureRender());
        return;
    }
    // Printer availability was checked once, in the constructor.
    if (!m_printerAvailable) {
        m_prompts.tell(this, QStringLiteral("No printer could be found!"),
                       QStringLiteral("No printer could be found!\nPlease install a printer to continue."),
                       platform::Prompts::Icon::Warning);
        return;
    }
    if (!m_printing.openPrintSurface) {
        notAvailable(QStringLiteral("Print"));
        return;
    }
    // The busy pointer lasts until this function returns.
    const platform::BusyPointer busy(m_prompts);
    m_table->clearSelection();
    const std::unique_ptr<printing::PrintSurface> surface = m_printing.openPrintSurface(kMixtureReportTitle);
    // When no surface opens, nothing is printed and no message is shown.
    if (surface)
        printMixtureReport(mixtureReport(), *surface);
}

void frmMYO::PreviewMixtures()
{
    if (m_session.model().isEmpty())
        m_prompts.beep();
    else if (!m_printing.preview)
        notAvailable(QStringLiteral("Print Preview"));
    else
        m_printing.preview(this, kMixtureReportTitle, mixtureRender());
}

void frmMYO::ExportMixturesPdf()
{
    if (!m_printing.exportPdf)
        notAvailable(QStringLiteral("Export PDF"));
    else
        m_printing.exportPdf(this, kMixtureReportTitle, mixtureRender());
}

void frmMYO::notAvailable(const QString &command)
{
    // The command's name serves both as the title and as the start of the message.
    m_prompts.tell(this, command, command + u" is not available in this build.", platform::Prompts::Icon::Information);
}

void frmMYO::reject()
{
    // When close() returns false, the dialog stays open.
    if (m_session.close())
        QDialog::reject();
}

} // namespace mixyourown
