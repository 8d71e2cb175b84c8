// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mixyourownwindow.h"

#include "ratioeditor.h"
#include "mixturereport.h"
#include "platform/prompts.h"
#include "platformwidgets/fittingheaderview.h"
#include "printing/printsurface.h"
#include "settings/settingsstore.h"
#include "yardranges.h"

#include <QCoreApplication>
#include <QAction>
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
#include <numeric>

namespace mixyourown {

namespace {

// Converts the model's column widths from inches to screen pixels; the report gets the same
// figure, so printing scales them back alike.
constexpr double kScreenPixelsPerInch = 96;

QString yardsCaption(int yards)
{
    // The yard count is shown with no decimals.
    return QCoreApplication::translate("mixyourown::MixYourOwnWindow", "Number of Yards (%1)")
        .arg(estimator::numtext::fixed(yards, 0));
}

} // namespace

MixYourOwnWindow::MixYourOwnWindow(settings::SettingsStore &settings, platform::Prompts &prompts, QWidget *owner,
               MixYourOwnPrinting printing)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_prompts(prompts), m_settings(settings), m_printing(std::move(printing)), m_session(settings, prompts)
{
    setObjectName(QStringLiteral("frmMYO"));
    // The "[*]" placeholder shows the modified mark when setWindowModified(true) comes from the
    // session's modifiedChanged.
    setWindowTitle(tr("Mix Your Own") + QStringLiteral("[*]"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    setFont(font);
    // Every question the session asks is owned by this window.
    m_session.setDialogParent(this);
    // The controls come first: buildMenus puts the menu bar on the layout they create.
    buildControls();
    buildMenus();

    connect(&m_session, &MixYourOwnSession::yardsChanged, this, &MixYourOwnWindow::showYards);
    connect(&m_session, &MixYourOwnSession::rangeChanged, this, &MixYourOwnWindow::showRange);
    connect(&m_session, &MixYourOwnSession::modifiedChanged, this, &QWidget::setWindowModified);
    // The slider drives the session, whose yardsChanged comes back to showYards; showYards skips
    // an equal value, so the two do not loop.
    connect(m_slider, &QSlider::valueChanged, &m_session, &MixYourOwnSession::setYards);

    // The start: printer first, so a report from here goes to the stored printer choice.
    m_printerAvailable = m_printing.printerIsInstalled && m_printing.printerIsInstalled();
    if (m_printing.recallPrinter)
        m_printing.recallPrinter();
    // Started after the connections so its first rangeChanged and yardsChanged set the slider,
    // menus and caption.
    m_session.start();

    // The menus' states are kept as an opened menu shows them, so their shortcuts act
    // exactly when the menu item would: never left dead, or alive, by an old opening.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MixYourOwnWindow::updateMenus);
    // Any row change in the model refreshes both menus' states.
    const QAbstractItemModel *rows = &m_session.model();
    connect(rows, &QAbstractItemModel::rowsInserted, this, &MixYourOwnWindow::updateMenus);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &MixYourOwnWindow::updateMenus);
    connect(rows, &QAbstractItemModel::modelReset, this, &MixYourOwnWindow::updateMenus);
    // Sets the states for the table start just loaded.
    updateMenus();
}

void MixYourOwnWindow::setJobUnits(estimator::UnitSystem units)
{
    const bool metric = units == estimator::UnitSystem::Metric;
    // A metric job is noted in the title, and the note below the menus is shown.
    setWindowTitle((metric ? tr("Mix Your Own (US units)") : tr("Mix Your Own")) + QStringLiteral("[*]"));
    m_unitsNote->setVisible(metric);
}

void MixYourOwnWindow::setFileName(const QString &path)
{
    m_session.setFileName(path);
    // Save is enabled only with a file name, so it follows any name set here.
    updateFileMenu();
}

MixYourOwnWindow::~MixYourOwnWindow() = default;

void MixYourOwnWindow::buildControls()
{
    m_unitsNote = new QLabel(tr("Mix Your Own works in US units (cubic yards, 94 lb cement bags) for now; "
                                "this job is metric."),
                             this);
    m_unitsNote->setObjectName(QStringLiteral("lblUnitsNote"));
    m_unitsNote->setWordWrap(true);
    m_unitsNote->setVisible(false);

    // Starts at one yard, the session's initial value.
    m_label = new QLabel(yardsCaption(1), this);
    m_label->setObjectName(QStringLiteral("lblRatio"));

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("Slider1"));
    // The first range applies until start sends the stored one through showRange.
    m_slider->setRange(1, kYardRanges[0].maximum);
    m_slider->setValue(1);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(1);
    m_slider->setTickInterval(kYardRanges[0].tickEvery);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_label->setBuddy(m_slider);

    m_table = new QTreeView(this);
    m_table->setObjectName(QStringLiteral("lvwMx"));
    // Headings wrap rather than lose words, whatever their language.
    auto *header = new platform::FittingHeaderView(m_table);
    m_table->setHeader(header);
    m_table->setModel(&m_session.model());
    m_table->setRootIsDecorated(false);
    m_table->setItemsExpandable(false);
    m_table->setUniformRowHeights(true);
    m_table->setSortingEnabled(false);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows are changed only through the RatioEditor, never in place.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->header()->setSectionsMovable(false);
    QList<int> widths;
    for (int column = 0; column < MixtureModel::ColumnCount; ++column)
        widths.append(int(std::lround(MixtureModel::columnWidthInches(column) * kScreenPixelsPerInch)));
    header->setProportions(widths);
    const int tableWidth = std::accumulate(widths.cbegin(), widths.cend(), 0);
    // The width of all columns plus 24 pixels of margin; the height is at least 200.
    m_table->setMinimumSize(tableWidth + 24, 200);
    // The click point is in viewport coordinates and is mapped to the screen before the Edit menu
    // pops up there.
    connect(m_table, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_actions.editMenu->popup(m_table->viewport()->mapToGlobal(at)); });

    m_ok = new QPushButton(tr("&OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    // OK goes through reject, like Escape, so closing always passes through the session's close
    // and its save.
    connect(m_ok, &QPushButton::clicked, this, &MixYourOwnWindow::reject);

    auto *layout = new QVBoxLayout(this);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_unitsNote);
    layout->addWidget(m_label);
    layout->addWidget(m_slider);
    layout->addWidget(m_table);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
}

void MixYourOwnWindow::buildMenus()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("mnuBar"));
    layout()->setMenuBar(bar);
    m_actions = createMixYourOwnActions(*bar);
    const MixYourOwnActions &a = m_actions;

    connect(a.newList, &QAction::triggered, &m_session, &MixYourOwnSession::newMixtureList);
    connect(a.open, &QAction::triggered, &m_session, &MixYourOwnSession::openMixtureFile);
    connect(a.save, &QAction::triggered, &m_session, &MixYourOwnSession::saveMixtureFile);
    connect(a.saveAs, &QAction::triggered, &m_session, &MixYourOwnSession::saveAsCommand);
    connect(a.print, &QAction::triggered, this, &MixYourOwnWindow::printMixtures);
    connect(a.printPreview, &QAction::triggered, this, &MixYourOwnWindow::previewMixtures);
    connect(a.exportPdf, &QAction::triggered, this, &MixYourOwnWindow::exportMixturesPdf);
    connect(a.printOptions, &QAction::triggered, this, &MixYourOwnWindow::showPrintOptionsCommand);
    connect(a.printerSetup, &QAction::triggered, this, &MixYourOwnWindow::showPrinterSetupCommand);
    // Open and Save As may have named another file.
    for (QAction *fileCommand : {a.newList, a.open, a.save, a.saveAs, a.print, a.printOptions, a.printerSetup})
        connect(fileCommand, &QAction::triggered, this, &MixYourOwnWindow::updateFileMenu);
    // Save's state is also checked each time the File menu opens.
    connect(a.fileMenu, &QMenu::aboutToShow, this, &MixYourOwnWindow::updateFileMenu);

    connect(a.addNew, &QAction::triggered, this, &MixYourOwnWindow::addNewMixture);
    connect(a.addSimilar, &QAction::triggered, this, [this] {
        // editSelectedMixture returns on its own when no row is selected.
        if (m_session.model().rowCount() > 0)
            editSelectedMixture(RatioEditor::AddSimilar);
    });
    connect(a.edit, &QAction::triggered, this, [this] {
        if (m_session.model().rowCount() > 0)
            editSelectedMixture(RatioEditor::Edit);
    });
    connect(a.deleteItem, &QAction::triggered, this, &MixYourOwnWindow::deleteSelectedMixture);
    connect(a.editMenu, &QMenu::aboutToShow, this, &MixYourOwnWindow::updateEditMenu);

    // Each range action carries its own index, captured by value.
    for (int i = 0; i < kRangeCount; ++i)
        connect(a.yardRanges[std::size_t(i)], &QAction::triggered, this, [this, i] { m_session.setYardRange(i); });
}

void MixYourOwnWindow::updateFileMenu()
{
    const FileMenuState state = fileMenuState(m_session.model().rowCount(), selectedRow() >= 0,
                                              m_session.fileName());
    m_actions.newList->setEnabled(state.newList);
    m_actions.save->setEnabled(state.save);
    m_actions.saveAs->setEnabled(state.saveAs);
}

void MixYourOwnWindow::updateMenus()
{
    updateFileMenu();
    updateEditMenu();
}

void MixYourOwnWindow::updateEditMenu()
{
    const EditMenuState state = editMenuState(m_session.model().rowCount(), selectedRow() >= 0);
    m_actions.addNew->setEnabled(state.addNew);
    m_actions.addSimilar->setEnabled(state.addSimilar);
    m_actions.edit->setEnabled(state.edit);
    m_actions.deleteItem->setEnabled(state.deleteItem);
}

void MixYourOwnWindow::showPrintOptionsCommand()
{
    // Without a service the user is told the command is missing.
    if (m_printing.showPrintOptions)
        m_printing.showPrintOptions(this, m_session.model());
    else
        notAvailable(tr("Print Options"));
}

void MixYourOwnWindow::showPrinterSetupCommand()
{
    if (!m_printing.showPrinterSetup)
        notAvailable(tr("Printer Setup"));
    else if (m_printing.showPrinterSetup(this) && m_printing.recallPrinter)
        m_printing.recallPrinter();
}

void MixYourOwnWindow::deleteSelectedMixture()
{
    if (m_session.model().rowCount() == 0)
        return;
    // selectedRow gives -1 without a selection, which deleteItem ignores.
    m_session.deleteItem(selectedRow());
    // With no selection left, the selection change turns the Edit items off until another row is
    // chosen.
    m_table->clearSelection();
    m_table->setCurrentIndex({});
}

void MixYourOwnWindow::showYards(int yards)
{
    if (m_slider->value() != yards) {
        // Blocked so the slider does not send the value back to setYards.
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(yards);
    }
    m_label->setText(yardsCaption(yards));
}

void MixYourOwnWindow::showRange(int index)
{
    m_actions.yardRanges[std::size_t(index)]->setChecked(true);
    const QSignalBlocker blocker(m_slider); // the session limits the yards itself
    // A lower maximum may move the slider; setYardRange's following setYards then brings slider
    // and caption in line.
    m_slider->setMaximum(kYardRanges[std::size_t(index)].maximum);
    m_slider->setTickInterval(kYardRanges[std::size_t(index)].tickEvery);
}

int MixYourOwnWindow::selectedRow() const
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    // Single selection: the first selected row, or -1 when there is none.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void MixYourOwnWindow::runEditor(RatioEditor &controller)
{
    // The editor looks mixtures up in this table by their four amounts.
    controller.setMixtureLookup([this](double bags, double sand, double stone, double water) {
        return m_session.model().findMixture(bags, sand, stone, water);
    });
    // A set runner replaces showing the editor from here.
    if (m_editorRunner)
        m_editorRunner(controller);
    else
        controller.showEditor(this);
    // An opening that changed nothing leaves the flag as it was.
    if (controller.ratioAdded())
        m_session.setRatioAdded(true);
    // Rescaled after every run, so a new or edited row shows amounts for the current yards.
    m_session.rescaleMixtures();
}

void MixYourOwnWindow::addNewMixture()
{
    RatioEditor editor;
    editor.setTable(&m_session.model());
    editor.setMode(RatioEditor::AddNew);
    runEditor(editor);
}

void MixYourOwnWindow::editSelectedMixture(quint8 mode)
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // The editor gets the row's amounts as text, in the numtext general format.
    const MixtureRow &mixture = m_session.model().row(row);
    RatioEditor editor;
    editor.setRow(row);
    editor.setTable(&m_session.model());
    editor.setMode(mode);
    editor.setBagsPerYard(estimator::numtext::general(mixture.bagsPerYard));
    editor.setSandPerYard(estimator::numtext::general(mixture.sandPerYard));
    editor.setStonePerYard(estimator::numtext::general(mixture.stonePerYard));
    editor.setDescription(mixture.strength);
    editor.setWaterPerBag(estimator::numtext::general(mixture.waterPerBag));
    runEditor(editor);
}

MixtureReport MixYourOwnWindow::mixtureReport() const
{
    MixtureReport report;
    report.model = &m_session.model();
    report.iniFile = m_settings.programIniFile();
    // The print services come first; without them the stored settings are read.
    report.fontSize = m_printing.printFontSize ? m_printing.printFontSize()
                                               : printFontSizeFromText(m_settings.read(settings::PrintSize));
    report.showGrid = m_printing.printGrid ? m_printing.printGrid()
                                           : printGridFromText(m_settings.read(settings::PrintGrid));
    // The report takes the columns' current widths, so it follows the on-screen layout.
    for (int column = 0; column < MixtureModel::ColumnCount; ++column)
        report.columnWidths << m_table->columnWidth(column);
    report.pixelsPerInch = kScreenPixelsPerInch;
    return report;
}

printing::RenderReport MixYourOwnWindow::mixtureRender() const
{
    // The report is captured by value, so the render keeps the settings and widths of this moment
    // while still reading the live model.
    return [report = mixtureReport()](printing::PrintSurface &surface) { return printMixtureReport(report, surface); };
}

void MixYourOwnWindow::printMixtures()
{
    // An empty table only beeps.
    if (m_session.model().isEmpty()) {
        m_prompts.beep();
        return;
    }
    if (m_printing.print) {
        m_table->clearSelection();
        m_printing.print(this, mixtureReportTitle(), mixtureRender());
        return;
    }
    // Reached only when no print service is set.
    if (!m_printerAvailable) {
        m_prompts.tell(this, tr("No printer could be found!"),
                       tr("No printer could be found!\nPlease install a printer to continue."),
                       platform::Prompts::Icon::Warning);
        return;
    }
    if (!m_printing.openPrintSurface) {
        notAvailable(tr("Print"));
        return;
    }
    const platform::BusyPointer busy(m_prompts);
    m_table->clearSelection();
    const std::unique_ptr<printing::PrintSurface> surface = m_printing.openPrintSurface(mixtureReportTitle());
    // No surface prints nothing.
    if (surface)
        printMixtureReport(mixtureReport(), *surface);
}

void MixYourOwnWindow::previewMixtures()
{
    // An empty table only beeps, as in Print.
    if (m_session.model().isEmpty())
        m_prompts.beep();
    else if (!m_printing.preview)
        notAvailable(tr("Print Preview"));
    else
        m_printing.preview(this, mixtureReportTitle(), mixtureRender());
}

void MixYourOwnWindow::exportMixturesPdf()
{
    // Export has no empty-table check here.
    if (!m_printing.exportPdf)
        notAvailable(tr("Export PDF"));
    else
        m_printing.exportPdf(this, mixtureReportTitle(), mixtureRender());
}

void MixYourOwnWindow::notAvailable(const QString &command)
{
    m_prompts.tell(this, command, tr("%1 is not available in this build.")
        .arg(command), platform::Prompts::Icon::Information);
}

void MixYourOwnWindow::reject()
{
    // A false close keeps the window open.
    if (m_session.close())
        QDialog::reject();
}

} // namespace mixyourown
