// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmprintersetup.h"

#include "currentprinter.h"
#include "pictures.h"
#include "printersettings.h"

#include "platform/prompts.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace printersetup {
namespace {

// Painted onto the dialog by paintEvent when no printer is installed. Each empty entry still moves
// the next line down by one line.
const QStringList kNoPrinterLines{
    QString(),
    QStringLiteral(" A Printer was not found on your system") + QStringLiteral("..."),
    QString(),
    QStringLiteral(" Before you can print, you need to install a printer."),
    QString(),
    QStringLiteral(" To do this, click Start, point to Settings,"),
    QStringLiteral(" click Printers, and then double-click Add Printer."),
};

// Sets the object name and returns the same pointer, so a control is created, named and stored in
// one expression.
template<typename Widget>
Widget *named(Widget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// indexed("fraPrntr", 3) gives "fraPrntr(3)".
QString indexed(const char *name, int index)
{
    return QString::fromLatin1(name) + u'(' + QString::number(index) + u')';
}

// The leading number of a text as the copies box reads it: digits up to the first other character.
double leadingNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    // Digits and dots are taken up to the first other character: " 12abc" gives 12. "1.5.2" is not
    // a number and gives 0, and so does a text that starts with a letter or is empty.
    while (end < trimmed.size() && (trimmed.at(end).isDigit() || trimmed.at(end) == u'.'))
        ++end;
    bool ok = false;
    // The C locale makes the dot the decimal point whatever the user's locale is.
    const double value = QLocale::c().toDouble(trimmed.left(end), &ok);
    return ok ? value : 0.0;
}

} // namespace

// CustomizeWindowHint with only WindowTitleHint asks for a title bar without the usual window
// buttons, so only OK and Cancel end the dialog.
frmPrinterSetup::frmPrinterSetup(PrinterService &service, platform::Prompts &prompts, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_service(service)
    , m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmPrinterSetup"));
    setWindowTitle(QStringLiteral("Printer Setup"));
    // Used only by paintEvent for the no-printer text; the controls take controlsFont.
    m_surfaceFont = QFont(QStringLiteral("Arial"));
    m_surfaceFont.setPointSizeF(9.75);
    m_surfaceFont.setBold(true);
    QFont controlsFont(QStringLiteral("Tahoma"));
    controlsFont.setPointSizeF(8.25);
    setFont(controlsFont);
    buildControls();
    // The size is fixed from the layout once every control exists, so buildControls must run
    // first.
    setFixedSize(sizeHint());
}

frmPrinterSetup::~frmPrinterSetup() = default;

void frmPrinterSetup::buildControls()
{
    // Frames 0 to 6 hold Printer, Paper, Orientation, Duplex, Copies, Quality and Color. Elsewhere
    // the enabled state of fraPrntr[3] stands for "this printer can print both sides".
    for (int i = 0; i < 7; ++i)
        fraPrntr[i] = named(new QGroupBox(this), indexed("fraPrntr", i));
    fraPrntr[0]->setTitle(QStringLiteral("Printer"));
    fraPrntr[1]->setTitle(QStringLiteral("Paper"));
    fraPrntr[2]->setTitle(QStringLiteral("Orientation"));
    fraPrntr[3]->setTitle(QStringLiteral("Duplex"));
    fraPrntr[4]->setTitle(QStringLiteral("Copies"));
    fraPrntr[5]->setTitle(QStringLiteral("Quality"));
    fraPrntr[6]->setTitle(QStringLiteral("Color"));

    // Printer
    cboPrinters = named(new QComboBox, QStringLiteral("cboPrinters"));
    cmdPrintProperties = named(new QPushButton(QStringLiteral("&Properties...")), QStringLiteral("cmdPrintProperties"));
    const QStringList dumTexts{QStringLiteral("Name: "), QStringLiteral("Status: "), QStringLiteral("Type: "),
                               QStringLiteral("Where: ")};
    auto *printerGrid = new QGridLayout(fraPrntr[0]);
    for (int i = 0; i < 4; ++i) {
        lblDum[i] = named(new QLabel(dumTexts[i]), indexed("lblDum", i));
        printerGrid->addWidget(lblDum[i], i, 0);
    }
    printerGrid->addWidget(cboPrinters, 0, 1);
    printerGrid->addWidget(cmdPrintProperties, 0, 2);
    for (int i = 0; i < 3; ++i) {
        // The three rows under the printer list: status, name and port, filled in by
        // printerSelected.
        lblPdum[i] = named(new QLabel(QStringLiteral("#")), indexed("lblPdum", i));
        printerGrid->addWidget(lblPdum[i], i + 1, 1, 1, 2);
    }
    lblDum[0]->setBuddy(cboPrinters);

    // Paper
    cboPaperNames = named(new QComboBox, QStringLiteral("cboPaperNames"));
    cboBinName = named(new QComboBox, QStringLiteral("cboBinName"));
    auto *paperGrid = new QGridLayout(fraPrntr[1]);
    auto *sizeLabel = named(new QLabel(QStringLiteral("Si&ze: ")), QStringLiteral("lblSize"));
    auto *sourceLabel = named(new QLabel(QStringLiteral("&Source: ")), QStringLiteral("lblSource"));
    sizeLabel->setBuddy(cboPaperNames);
    sourceLabel->setBuddy(cboBinName);
    paperGrid->addWidget(sizeLabel, 0, 0);
    paperGrid->addWidget(cboPaperNames, 0, 1);
    paperGrid->addWidget(sourceLabel, 1, 0);
    paperGrid->addWidget(cboBinName, 1, 1);

    // Orientation
    auto *orientationLayout = new QHBoxLayout(fraPrntr[2]);
    auto *orientationOptions = new QVBoxLayout;
    optOrien[0] = named(new QRadioButton(QStringLiteral("Portrait")), indexed("optOrien", 0));
    optOrien[1] = named(new QRadioButton(QStringLiteral("Landscape")), indexed("optOrien", 1));
    optOrien[0]->setChecked(true);
    orientationOptions->addWidget(optOrien[0]);
    orientationOptions->addWidget(optOrien[1]);
    imgPrinterOrien = named(new QLabel, QStringLiteral("imgPrinterOrien"));
    imgPrinterOrien->setPixmap(pictures::orientationPicture(false));
    orientationLayout->addLayout(orientationOptions);
    orientationLayout->addWidget(imgPrinterOrien);

    // Duplex
    auto *duplexLayout = new QHBoxLayout(fraPrntr[3]);
    auto *duplexOptions = new QVBoxLayout;
    const QStringList duplexTexts{QStringLiteral("Off"), QStringLiteral("Flip Long Edge"),
                                  QStringLiteral("Flip Short Edge")};
    for (int i = 0; i < 3; ++i) {
        optDuplex[i] = named(new QRadioButton(duplexTexts[i]), indexed("optDuplex", i));
        optDuplex[i]->setEnabled(false);
        duplexOptions->addWidget(optDuplex[i]);
    }
    // Every duplex option starts disabled; printerSelected enables them only for a printer that
    // can print both sides.
    optDuplex[2]->setChecked(true);
    lblNot = named(new QLabel(QStringLiteral("Not Supported")), QStringLiteral("lblNot"));
    lblNot->setStyleSheet(QStringLiteral("color: gray"));
    duplexOptions->addWidget(lblNot);
    imgPrinterDuplex = named(new QLabel, QStringLiteral("imgPrinterDuplex"));
    imgPrinterDuplex->setFixedSize(48, 48);
    duplexLayout->addLayout(duplexOptions);
    duplexLayout->addWidget(imgPrinterDuplex);
    fraPrntr[3]->setEnabled(false);

    // Copies
    auto *copiesLayout = new QHBoxLayout(fraPrntr[4]);
    txtCopies = named(new QLineEdit(QStringLiteral("1")), QStringLiteral("txtCopies"));
    txtCopies->setAlignment(Qt::AlignRight);
    // The dialog's eventFilter lets only digits be typed here.
    txtCopies->installEventFilter(this);
    updCopies = named(new QSpinBox, QStringLiteral("updCopies"));
    // The range is 1 to 1 until printerSelected sets the printer's maximum.
    updCopies->setRange(1, 1);
    updCopies->setFixedWidth(20); // only its arrows show: the text box beside it holds the number
    updCopies->installEventFilter(this);
    // A container without a layout that stacks the two labels one pixel apart: a gray copy at
    // (1,1) under a second copy at (0,0). The second copy shows only while the spin box has focus.
    auto *maxLabels = new QWidget;
    lblMax[0] = named(new QLabel(QStringLiteral("Max[1]"), maxLabels), indexed("lblMax", 0));
    lblMax[1] = named(new QLabel(QStringLiteral("Max[1]"), maxLabels), indexed("lblMax", 1));
    lblMax[0]->setStyleSheet(QStringLiteral("color: gray"));
    lblMax[1]->setForegroundRole(QPalette::HighlightedText);
    lblMax[0]->move(1, 1);
    lblMax[1]->move(0, 0);
    lblMax[1]->hide();
    maxLabels->setMinimumSize(70, lblMax[0]->sizeHint().height() + 2);
    copiesLayout->addWidget(txtCopies);
    copiesLayout->addWidget(updCopies);
    copiesLayout->addWidget(maxLabels);

    // Quality
    auto *qualityLayout = new QGridLayout(fraPrntr[5]);
    // Level n sits at index n. Index 0 has no text, and this loop never creates optQ[0] or
    // imgPQ[0].
    const std::array<QString, 5> qualityTexts{QString(), QStringLiteral("Draft"), QStringLiteral("Low"),
                                              QStringLiteral("Med"), QStringLiteral("High")};
    for (int level = 4; level >= 1; --level) {
        // Level 4 (High) lands in column 0 and level 1 (Draft) in column 3.
        const int column = 4 - level; // High, Med, Low, Draft from left to right
        optQ[level] = named(new QRadioButton(qualityTexts[level]), indexed("optQ", level));
        imgPQ[level] = named(new QLabel, indexed("imgPQ", level));
        imgPQ[level]->setPixmap(pictures::qualityPicture(level));
        // A click on a quality picture selects that level through eventFilter.
        imgPQ[level]->installEventFilter(this);
        qualityLayout->addWidget(imgPQ[level], 0, column, Qt::AlignHCenter);
        qualityLayout->addWidget(optQ[level], 1, column);
    }
    optQ[2]->setChecked(true);
    cboResolutions = named(new QComboBox, QStringLiteral("cboResolutions"));
    lbldpi = named(new QLabel(QStringLiteral("dpi")), QStringLiteral("lbldpi"));
    lblQ = named(new QLabel, QStringLiteral("lblQ"));
    lblQ->setFrameShape(QFrame::Box);
    lblQ->setAlignment(Qt::AlignCenter);
    lblQ->setToolTip(QStringLiteral("Printer Has Fixed Resolution"));
    qualityLayout->addWidget(cboResolutions, 2, 0, 1, 3);
    // The resolution list and the fixed-resolution box share one cell; printerSelected hides both,
    // then shows at most one.
    qualityLayout->addWidget(lblQ, 2, 0, 1, 3);
    qualityLayout->addWidget(lbldpi, 2, 3);
    setQualityOptionsShown(false);
    setResolutionListShown(false);
    setFixedResolutionShown(false);
    // The dpi label starts shown. printerSelected hides it, and the resolution helpers show it
    // again.
    lbldpi->show();
    lbldpi->setEnabled(true);

    // Color
    auto *colorLayout = new QVBoxLayout(fraPrntr[6]);
    optColor[0] = named(new QRadioButton(QStringLiteral("Color")), indexed("optColor", 0));
    optColor[1] = named(new QRadioButton(QStringLiteral("Grayscale")), indexed("optColor", 1));
    optColor[0]->setChecked(true);
    colorLayout->addWidget(optColor[0]);
    colorLayout->addWidget(optColor[1]);

    cmdOK = named(new QPushButton(QStringLiteral("&OK")), QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = named(new QPushButton(QStringLiteral("&Cancel")), QStringLiteral("cmdCancel"));
    imgNoP = named(new QLabel, QStringLiteral("imgNoP"));
    imgNoP->setPixmap(pictures::missingPrinter());
    imgNoP->hide();
    // Six hidden pictures kept as a store: 0 to 2 for portrait and 3 to 5 for landscape.
    // duplexClicked copies one into imgPrinterDuplex.
    for (int i = 0; i < 6; ++i) {
        imgDuplex[i] = named(new QLabel(this), indexed("imgDuplex", i));
        imgDuplex[i]->setPixmap(pictures::duplexPicture(i));
        imgDuplex[i]->hide();
    }

    auto *grid = new QGridLayout(this);
    grid->addWidget(fraPrntr[0], 0, 0, 1, 2);
    grid->addWidget(fraPrntr[1], 1, 0, 1, 2);
    grid->addWidget(fraPrntr[2], 2, 0);
    grid->addWidget(fraPrntr[3], 2, 1);
    grid->addWidget(fraPrntr[4], 3, 0);
    grid->addWidget(fraPrntr[5], 3, 1);
    grid->addWidget(fraPrntr[6], 4, 0);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(imgNoP);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 4, 1, Qt::AlignBottom);

    // activated fires only on the user's choice, so Load's setCurrentIndex does not trigger it;
    // Load calls printerSelected itself.
    connect(cboPrinters, &QComboBox::activated, this, [this] { printerSelected(); });
    connect(cmdPrintProperties, &QPushButton::clicked, this, &frmPrinterSetup::showProperties);
    for (int i = 0; i < 2; ++i)
        connect(optOrien[i], &QRadioButton::clicked, this, [this, i] { orientationClicked(i); });
    for (int i = 0; i < 3; ++i)
        connect(optDuplex[i], &QRadioButton::clicked, this, [this, i] { duplexClicked(i); });
    for (int level = 1; level <= 4; ++level)
        connect(optQ[level], &QRadioButton::clicked, this, [this, level] { qualityClicked(level); });
    // Positive print quality means dpi: "600x1200" stores 600. Levels are stored as -1 to -4, and
    // 0 means a fixed resolution.
    connect(cboResolutions, &QComboBox::activated, this, [this] {
        const QString text = cboResolutions->currentText();
        readInteger(text.left(text.lastIndexOf(u'x')), m_values.printQuality);
    });
    // The item data is the bin or paper number that printerSelected added next to each name.
    connect(cboBinName, &QComboBox::activated, this,
            [this] { m_values.paperBin = cboBinName->currentData().toInt(); });
    connect(cboPaperNames, &QComboBox::activated, this,
            [this] { m_values.paperSize = cboPaperNames->currentData().toInt(); });
    connect(txtCopies, &QLineEdit::textChanged, this, &frmPrinterSetup::copiesTextChanged);
    // The text is rewritten only when its rounded number differs, so the text box and the spin box
    // do not keep setting each other.
    connect(updCopies, &QSpinBox::valueChanged, this, [this](int value) {
        if (qRound(leadingNumber(txtCopies->text())) != value)
            txtCopies->setText(QString::number(value));
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmPrinterSetup::confirm);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrinterSetup::cancel);
}

// Needs the section and file set first. Each entry's data is the printer's position in m_printers,
// which is the system's order, while the entries themselves are sorted by name.
void frmPrinterSetup::Load()
{
    m_defaultPrinterName = GetDefaultPrinterName(m_service);
    m_selectionMade = false;
    const QString storedName = ReadPrinterSetting(m_sectionName, keys::PrinterName, QString(), m_iniFile);
    int storedIndex = -1;
    // Without a printer list the list stays empty and the dialog switches to the no-printer state.
    m_printers = m_service.printers().value_or(QList<Printer>());
    cboPrinters->clear();
    for (int i = 0; i < int(m_printers.size()); ++i) {
        const QString &name = m_printers.at(i).name;
        addSorted(cboPrinters, name, i);
        // Two printers of one name: the first in the system's list, as a recall finds it.
        if (storedIndex < 0 && !storedName.isEmpty() && name == storedName) {
            storedIndex = i;
            setLibraryCurrentPrinter(name);
        }
    }
    if (cboPrinters->count() == 0) {
        showNoPrinter();
        return;
    }
    cmdOK->setEnabled(true);

    // With no stored printer installed, the library's current printer is selected, or the first
    // entry in sorted order when it is missing.
    if (storedIndex < 0) {
        const QString current = libraryCurrentPrinter(m_service);
        int entry = 0;
        for (int i = 0; i < cboPrinters->count(); ++i) {
            if (cboPrinters->itemText(i) == current) {
                entry = i;
                break;
            }
        }
        cboPrinters->setCurrentIndex(entry);
        printerSelected();
        return;
    }
    // The printer's own defaults come first and the stored choice is laid over them.
    // printerSelected overwrites m_values, so the order cannot be swapped.
    cboPrinters->setCurrentIndex(cboPrinters->findData(storedIndex));
    printerSelected();
    restoreStoredChoice();
}

void frmPrinterSetup::restoreStoredChoice()
{
    auto stored = [this](const QString &key, const QString &fallback) {
        return ReadPrinterSetting(m_sectionName, key, fallback, m_iniFile);
    };
    // The list moves only when the stored number is one of its entries.
    if (readInteger(stored(keys::PrinterBin, QStringLiteral("-1")), m_values.paperBin)) {
        if (const int entry = comboIndexOfNumber(cboBinName, m_values.paperBin); entry >= 0)
            cboBinName->setCurrentIndex(entry);
    }
    if (readInteger(stored(keys::PrinterPaper, QStringLiteral("-1")), m_values.paperSize)) {
        if (const int entry = comboIndexOfNumber(cboPaperNames, m_values.paperSize); entry >= 0)
            cboPaperNames->setCurrentIndex(entry);
    }
    // "1" means grayscale, as confirm writes it; a missing key also reads as grayscale.
    if (stored(keys::PrinterColorMode, QStringLiteral("1")) == u"1")
        optColor[1]->setChecked(true);
    else
        optColor[0]->setChecked(true);
    int copies = 0;
    // QSpinBox clamps to 1 through the printer's maximum, and its valueChanged handler then
    // rewrites the text box.
    if (readInteger(stored(keys::PrinterCopies, QStringLiteral("1")), copies))
        updCopies->setValue(copies);
    qint32 orientation = 0;
    // 1 is portrait and 2 is landscape; any other value leaves what printerSelected chose.
    if (readInteger(stored(keys::PrinterOrientation, QStringLiteral("1")), orientation)
        && (orientation == 1 || orientation == 2)) {
        optOrien[orientation - 1]->setChecked(true);
        orientationClicked(orientation - 1);
    }
    // A stored duplex value counts only while the duplex frame is enabled, that is, for a printer
    // that can print both sides.
    if (fraPrntr[3]->isEnabled()) {
        qint32 duplex = 0;
        if (readInteger(stored(keys::PrinterDuplex, QStringLiteral("1")), duplex) && duplex >= 1 && duplex <= 3) {
            optDuplex[duplex - 1]->setChecked(true);
            duplexClicked(duplex - 1);
        }
    }
    readInteger(stored(keys::PrinterPrintQuality, QStringLiteral("0")), m_values.printQuality);
    const qint32 quality = m_values.printQuality;
    // A stored "-3" selects level 3, Med. 0 shows the fixed resolution, and a positive number is
    // looked for in the resolution list.
    if (quality >= -4 && quality <= -1) {
        m_values.qualityLevel = -quality;
        setQualityOptionsShown(true);
        optQ[m_values.qualityLevel]->setChecked(true);
    } else if (quality == 0) {
        m_values.qualityLevel = 0;
        setFixedResolutionShown(true);
    } else {
        setResolutionListShown(true);
        // Stored 600 selects the first entry whose text before the 'x' is 600, for example
        // "600x1200". Without a match the list keeps its entry.
        for (int i = 0; i < cboResolutions->count(); ++i) {
            const QString text = cboResolutions->itemText(i);
            qint32 x = 0;
            if (readInteger(text.left(text.indexOf(u'x')), x) && x == quality) {
                cboResolutions->setCurrentIndex(i);
                break;
            }
        }
    }
}

// Clears everything that depends on the printer before filling it again, so nothing from a
// previously chosen printer stays.
void frmPrinterSetup::printerSelected()
{
    cboBinName->clear();
    cboPaperNames->clear();
    cboResolutions->clear();
    lbldpi->hide();
    lbldpi->setEnabled(false);
    setResolutionListShown(false);
    setFixedResolutionShown(false);
    setQualityOptionsShown(false);

    const QString chosen = cboPrinters->currentText();
    const auto found = std::find_if(m_printers.cbegin(), m_printers.cend(),
                                    [&chosen](const Printer &p) { return p.name == chosen; });
    // A name not in m_printers leaves the lists empty and every quality control hidden.
    if (found == m_printers.cend())
        return;
    m_selected = *found;
    const QString &name = m_selected->name;
    const QString &port = m_selected->port;

    lblPdum[0]->setText(name == m_defaultPrinterName ? QStringLiteral("Default Printer; Ready") : QStringLiteral("Ready"));
    lblPdum[1]->setText(name);
    lblPdum[2]->setText(port);

    // m_values takes the printer's own defaults, and everything below reads from it.
    ReadPrinterDefaults(m_service, name, m_values);
    // m_values.orientation 2 (landscape) selects option 1; any other value selects portrait.
    const int orientation = m_values.orientation == 2 ? 1 : 0;
    optOrien[orientation]->setChecked(true);
    orientationClicked(orientation);

    QList<qint16> numbers;
    QStringList names;
    // numbers[i] pairs with names[i] and goes into the item data. If the printer's bin is not
    // listed, index -1 leaves the list without a selection.
    if (clsPaperBins(m_service).GetPaperBins(name, port, numbers, names) > 0) {
        for (qsizetype i = 0; i < names.size(); ++i)
            addSorted(cboBinName, names.at(i), numbers.at(i));
        cboBinName->setCurrentIndex(comboIndexOfNumber(cboBinName, m_values.paperBin));
    }
    numbers.clear();
    names.clear();
    if (clsPaperNames(m_service).GetPaperNames(name, port, numbers, names) > 0) {
        for (qsizetype i = 0; i < names.size(); ++i)
            addSorted(cboPaperNames, names.at(i), numbers.at(i));
        cboPaperNames->setCurrentIndex(comboIndexOfNumber(cboPaperNames, m_values.paperSize));
    }

    QList<PrinterResolution> resolutions;
    if (m_values.printQuality >= -4 && m_values.printQuality <= -1) {
        setQualityOptionsShown(true);
        optQ[m_values.qualityLevel]->setChecked(true);
    } else if (GetPrinterResolutions(m_service, name, port, resolutions) > 0) {
        setResolutionListShown(true);
        for (const auto &resolution : resolutions) {
            const QString text = QString::number(resolution.x) + u'x' + QString::number(resolution.y);
            cboResolutions->addItem(text);
            // The entry that matches the printer's resolutionText, say "300x300", is selected, and
            // its x value, 300, becomes the print quality.
            if (text == m_values.resolutionText) {
                m_values.printQuality = resolution.x;
                cboResolutions->setCurrentIndex(cboResolutions->count() - 1);
            }
        }
    } else {
        m_values.printQuality = 0;
        setFixedResolutionShown(true);
    }

    if (!m_values.duplexSupported) {
        optDuplex[0]->setChecked(true);
        duplexClicked(0);
        imgPrinterDuplex->clear();
    } else {
        // Each option is checked in turn, and the last pass leaves the printer's own duplex mode,
        // 1 to 3 as options 0 to 2, checked with its picture shown.
        for (const int option : {2, 0, m_values.duplex - 1}) {
            optDuplex[option]->setChecked(true);
            duplexClicked(option);
        }
    }
    lblNot->setVisible(!m_values.duplexSupported);
    fraPrntr[3]->setEnabled(m_values.duplexSupported);
    for (QRadioButton *option : optDuplex)
        option->setEnabled(m_values.duplexSupported);

    // At least 1, even when the printer reports 0 or less, so the spin box range is never empty.
    m_maxCopies = std::max(1, GetMaxCopies(m_service, name, port));
    if (m_values.copies == 0)
        m_values.copies = 1;
    const QString maxText = QStringLiteral("Max[") + QString::number(m_maxCopies) + u']';
    for (QLabel *label : lblMax) {
        label->setText(maxText);
        label->adjustSize();
    }
    updCopies->setMaximum(m_maxCopies);
    updCopies->setValue(m_values.copies);

    // A color mode below 2 leaves only grayscale to choose; 2 is color, as confirm writes it.
    if (m_values.colorMode < 2) {
        optColor[1]->setChecked(true);
        optColor[0]->setEnabled(false);
    } else {
        optColor[0]->setEnabled(true);
        optColor[0]->setChecked(true);
    }
    fraPrntr[0]->setTitle(QStringLiteral("Printer "));
}

void frmPrinterSetup::showNoPrinter()
{
    // The message is painted rather than placed in a label, so paintEvent checks this flag; every
    // frame is hidden to leave the surface clear for it.
    m_noPrinter = true;
    imgNoP->show();
    cmdOK->setEnabled(false);
    for (QGroupBox *frame : fraPrntr) {
        frame->setEnabled(false);
        frame->hide();
    }
    update();
}

QStringList frmPrinterSetup::noPrinterMessage() const
{
    return m_noPrinter ? kNoPrinterLines : QStringList();
}

void frmPrinterSetup::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (!m_noPrinter)
        return;
    QPainter painter(this);
    painter.setFont(m_surfaceFont);
    const QFontMetrics metrics(m_surfaceFont);
    // Lines start at the top-left, one line spacing apart, with the first baseline one ascent
    // down.
    int baseline = metrics.ascent();
    for (const QString &line : kNoPrinterLines) {
        // Etched: a light copy one pixel down and right under the text itself.
        painter.setPen(palette().color(QPalette::Window).lighter(150));
        painter.drawText(QPoint(1, baseline + 1), line);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QPoint(0, baseline), line);
        baseline += metrics.lineSpacing();
    }
}

void frmPrinterSetup::setQualityOptionsShown(bool shown)
{
    for (int level = 1; level <= 4; ++level) {
        optQ[level]->setVisible(shown);
        optQ[level]->setEnabled(shown);
        imgPQ[level]->setVisible(shown);
        imgPQ[level]->setEnabled(shown);
    }
}

void frmPrinterSetup::setResolutionListShown(bool shown)
{
    cboResolutions->setVisible(shown);
    cboResolutions->setEnabled(shown);
    if (shown) {
        lbldpi->show();
        lbldpi->setEnabled(true);
    }
}

void frmPrinterSetup::setFixedResolutionShown(bool shown)
{
    lblQ->setVisible(shown);
    lblQ->setEnabled(shown);
    if (!shown)
        return;
    // A queue whose driver names no resolution (the generic PostScript one) reports 0x0.
    const qsizetype x = m_values.resolutionText.indexOf(u'x');
    qint32 dpiX = 0;
    qint32 dpiY = 0;
    const bool reported = x > 0 && readInteger(m_values.resolutionText.left(x), dpiX)
                          && readInteger(m_values.resolutionText.mid(x + 1), dpiY) && dpiX > 0 && dpiY > 0;
    lblQ->setText(reported ? m_values.resolutionText : QStringLiteral("Not reported"));
    lbldpi->setVisible(reported);
    lbldpi->setEnabled(reported);
}

void frmPrinterSetup::orientationClicked(int index)
{
    // Option index 0 or 1 is stored as orientation 1 or 2.
    m_values.orientation = index + 1;
    imgPrinterOrien->setPixmap(pictures::orientationPicture(index == 1));
    // Duplex pictures differ by orientation, so the checked option's picture is drawn again.
    if (m_values.duplexSupported) {
        for (int i = 0; i < 3; ++i) {
            if (optDuplex[i]->isChecked())
                duplexClicked(i);
        }
    }
}

void frmPrinterSetup::duplexClicked(int index)
{
    static constexpr std::array kPortrait{0, 2, 1};
    // Landscape uses pictures 3 to 5 by option. In portrait, long edge (option 1) takes picture 2
    // and short edge (option 2) takes picture 1.
    const int picture = optOrien[1]->isChecked() ? index + 3 : kPortrait[index];
    imgPrinterDuplex->setPixmap(imgDuplex[picture]->pixmap());
}

void frmPrinterSetup::qualityClicked(int level)
{
    m_values.qualityLevel = level;
    // Level 3 stores -3, the level form that restoreStoredChoice reads back.
    m_values.printQuality = -level;
}

void frmPrinterSetup::copiesTextChanged()
{
    // With a maximum of 99, "250" becomes "99", and an empty text or "0" becomes "1". setText
    // fires textChanged again, and that second pass finds the value in range.
    const double value = leadingNumber(txtCopies->text());
    if (value > m_maxCopies)
        txtCopies->setText(QString::number(m_maxCopies));
    else if (value < 1)
        txtCopies->setText(QStringLiteral("1"));
    updCopies->setValue(int(std::lround(leadingNumber(txtCopies->text()))));
}

bool frmPrinterSetup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtCopies && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Only digits are typed into the box; Delete, arrows and the like still work.
        if (!text.isEmpty() && key->key() != Qt::Key_Delete && !(text.size() == 1 && text.at(0).isDigit()))
            return true;
    } else if (watched == updCopies && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The raised copy of the maximum shows only while the spin box has focus.
        lblMax[1]->setVisible(event->type() == QEvent::FocusIn);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        for (int level = 1; level <= 4; ++level) {
            // A picture counts only while the quality levels are shown, because
            // setQualityOptionsShown enables the pictures with the options.
            if (watched == imgPQ[level] && imgPQ[level]->isEnabled()) {
                optQ[level]->setChecked(true);
                qualityClicked(level);
            }
        }
    }
    // Only a refused key press returns true above; everything else, including the clicks handled
    // here, goes on to the watched control.
    return QDialog::eventFilter(watched, event);
}

void frmPrinterSetup::showProperties()
{
    if (!m_selected)
        return;
    // Reading the printer again replaces the choices on screen with its defaults, which the
    // properties may have changed.
    if (ShowPrinterProperties(m_service, m_selected->name, this)) {
        printerSelected();
        return;
    }
    m_prompts.tell(this, QStringLiteral("Open Printer Properties Failed!"),
                   QStringLiteral("Open Printer: ") + m_selected->name + u'\n' + QStringLiteral("Failed!"),
                   platform::Prompts::Icon::Warning);
}

void frmPrinterSetup::confirm()
{
    // Both buttons are disabled first, so a second click cannot start another round of writes.
    cmdCancel->setEnabled(false);
    cmdOK->setEnabled(false);
    auto write = [this](const QString &key, const std::optional<QString> &value) {
        return WritePrinterSetting(m_sectionName, key, value, m_iniFile);
    };
    // &= does not stop early: every key is written even after one fails, and written is true only
    // if all succeeded.
    bool written = write(keys::PrinterName, cboPrinters->currentText());
    written &= write(keys::PrinterBin, QString::number(m_values.paperBin));
    written &= write(keys::PrinterPaper, QString::number(m_values.paperSize));
    written &= write(keys::PrinterOrientation, optOrien[1]->isChecked() ? QStringLiteral("2") : QStringLiteral("1"));
    written &= write(keys::PrinterCopies, QString::number(updCopies->value()));
    written &= write(keys::PrinterPrintQuality, QString::number(m_values.printQuality));
    if (!fraPrntr[3]->isEnabled()) {
        // A printer without duplex gets no duplex value, and a recall reports 0 duplex for such a
        // printer.
        written &= write(keys::PrinterDuplex, std::nullopt);
    } else {
        int duplex = 1;
        for (int i = 0; i < 3; ++i) {
            if (optDuplex[i]->isChecked())
                duplex = i + 1;
        }
        written &= write(keys::PrinterDuplex, QString::number(duplex));
    }
    written &= write(keys::PrinterColorMode, optColor[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("2"));

    if (!written) {
        // A choice that was not stored would come back as the old one: say so rather than confirm it.
        m_prompts.tell(this, QStringLiteral("Printer Setup"),
                       QStringLiteral("The printer choice could not be saved in ") + m_iniFile + u'.',
                       platform::Prompts::Icon::Warning);
        m_selectionMade = false;
        reject();
        return;
    }
    // The confirmed printer becomes the library's current printer, as a recall would make it.
    if (m_selected)
        setLibraryCurrentPrinter(m_selected->name);
    m_selectionMade = true;
    accept();
}

void frmPrinterSetup::cancel()
{
    m_selectionMade = false;
    cmdCancel->setEnabled(false);
    cmdOK->setEnabled(false);
    reject();
}

// Runs on accept, reject and Escape alike. It empties the lists and pictures and drops the
// selection, but keeps m_selectionMade for the caller.
void frmPrinterSetup::done(int result)
{
    cboPrinters->clear();
    cboPaperNames->clear();
    cboBinName->clear();
    cboResolutions->clear();
    imgPrinterOrien->clear();
    imgPrinterDuplex->clear();
    m_selected.reset();
    QDialog::done(result);
}

// The first entry whose data equals the number, or -1. setCurrentIndex(-1) then leaves the list
// without a selection.
int frmPrinterSetup::comboIndexOfNumber(const QComboBox *list, qint32 number)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemData(i).toInt() == number)
            return i;
    }
    return -1;
}

void frmPrinterSetup::addSorted(QComboBox *list, const QString &text, const QVariant &data)
{
    int position = 0;
    // Insertion in case-insensitive order. An equal text goes after the ones already there, so
    // repeated names keep the order they were added in: adding "beta" to "alpha", "Gamma" puts it
    // at 1.
    while (position < list->count() && list->itemText(position).compare(text, Qt::CaseInsensitive) <= 0)
        ++position;
    list->insertItem(position, text, data);
}

} // namespace printersetup
