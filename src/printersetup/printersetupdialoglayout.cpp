// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// The printer setup dialog's controls as designed, before any printer is shown.

#include "printersetupdialog.h"

#include "pictures.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QVBoxLayout>

namespace printersetup {
namespace {

template<typename Widget>
Widget *named(Widget *widget, const QString &name)
{
    // Returns the same pointer, so creation, naming and assignment fit in one expression.
    widget->setObjectName(name);
    return widget;
}

QString indexed(const char *name, int index)
{
    // indexed("fraPrntr", 3) gives "fraPrntr(3)".
    return QString::fromLatin1(name) + u'(' + QString::number(index) + u')';
}

// Hidden, it keeps its place: the dialog keeps its size and its controls their places from one
// printer to the next.
void keepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// The up-down control beside the copies box: a spin box showing only its arrows, as narrow as they
// are; the box beside it holds the number.
class UpDownArrows final : public QSpinBox
{
public:
    UpDownArrows()
    {
        // Its own box is hidden; typed digits go to the copies box, not into it unseen.
        lineEdit()->hide();
        lineEdit()->setReadOnly(true);
    }

    // The style lays out a notional spin box 200 pixels wide and gives the up button's rectangle;
    // the width from its left edge to the right edge is the width of the arrows. If the up button
    // starts at 184, for example, the control is 16 pixels wide. This relies on the style putting
    // the arrows at the right edge.
    QSize sizeHint() const override
    {
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        constexpr int someWidth = 200;
        option.rect = QRect(0, 0, someWidth, QSpinBox::sizeHint().height());
        const QRect up = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, this);
        return QSize(someWidth - up.left(), option.rect.height());
    }
    // Equal to sizeHint, so a layout never squeezes the arrows.
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// A list as wide as its longest likely entry, whatever the printer lists.
void fixListWidth(QComboBox *list, int characters)
{
    // The width follows the given number of characters rather than the items, so a printer with
    // longer names does not resize the fixed-size dialog.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(characters);
}

} // namespace

// The frames come first because each build function lays its controls into its frame. layOutFrames
// then places the frames in the dialog, and connectControls runs last because it needs every
// control pointer. Indexes 0 to 6 are fixed: showPrinter retitles frame 0, showDuplex enables
// frame 3, and showNoPrinter hides all seven.
void PrinterSetupDialog::buildControls()
{
    for (int i = 0; i < 7; ++i)
        fraPrntr[i] = named(new QGroupBox(this), indexed("fraPrntr", i));
    fraPrntr[0]->setTitle(tr("Printer"));
    fraPrntr[1]->setTitle(tr("Paper"));
    fraPrntr[2]->setTitle(tr("Orientation"));
    fraPrntr[3]->setTitle(tr("Duplex"));
    fraPrntr[4]->setTitle(tr("Copies"));
    fraPrntr[5]->setTitle(tr("Quality"));
    fraPrntr[6]->setTitle(tr("Color"));
    buildPrinterFrame();
    buildPaperFrame();
    buildOrientationFrame();
    buildDuplexFrame();
    buildCopiesFrame();
    buildQualityFrame();
    buildColorFrame();
    layOutFrames();
    connectControls();
}

void PrinterSetupDialog::buildPrinterFrame()
{
    cboPrinters = named(new QComboBox, QStringLiteral("cboPrinters"));
    fixListWidth(cboPrinters, 28);
    cmdPrintProperties = named(new QPushButton(tr("&Properties...")), QStringLiteral("cmdPrintProperties"));
    // Without auto-default, Enter in this frame still goes to OK, the default button.
    cmdPrintProperties->setAutoDefault(false);
    const QStringList dumTexts{tr("Name: "), tr("Status: "), tr("Type: "),
                               tr("Where: ")};
    auto *printerGrid = new QGridLayout(fraPrntr[0]);
    for (int i = 0; i < 4; ++i) {
        lblDum[i] = named(new QLabel(dumTexts[i]), indexed("lblDum", i));
        printerGrid->addWidget(lblDum[i], i, 0);
    }
    // Row 0 holds the printer list and the Properties button; lblPdum rows 1 to 3 hold the status,
    // type and port written by showPrinter.
    printerGrid->addWidget(cboPrinters, 0, 1);
    printerGrid->addWidget(cmdPrintProperties, 0, 2);
    for (int i = 0; i < 3; ++i) {
        // "#" shows until a printer is loaded. The minimum width also sets where setElidedText
        // cuts a long type or port.
        lblPdum[i] = named(new QLabel(QStringLiteral("#")), indexed("lblPdum", i));
        lblPdum[i]->setTextFormat(Qt::PlainText); // the print server's status, model and port
        lblPdum[i]->setMinimumWidth(lblPdum[i]->fontMetrics().averageCharWidth() * 40);
        printerGrid->addWidget(lblPdum[i], i + 1, 1, 1, 2);
    }
    printerGrid->setColumnStretch(1, 1);
    lblDum[0]->setBuddy(cboPrinters);
}

void PrinterSetupDialog::buildPaperFrame()
{
    cboPaperNames = named(new QComboBox, QStringLiteral("cboPaperNames"));
    cboBinName = named(new QComboBox, QStringLiteral("cboBinName"));
    fixListWidth(cboPaperNames, 36);
    fixListWidth(cboBinName, 36);
    auto *paperGrid = new QGridLayout(fraPrntr[1]);
    auto *sizeLabel = named(new QLabel(tr("Si&ze: ")), QStringLiteral("lblSize"));
    auto *sourceLabel = named(new QLabel(tr("&Source: ")), QStringLiteral("lblSource"));
    // The buddies make Alt+Z and Alt+S move focus to the lists.
    sizeLabel->setBuddy(cboPaperNames);
    sourceLabel->setBuddy(cboBinName);
    paperGrid->addWidget(sizeLabel, 0, 0);
    paperGrid->addWidget(cboPaperNames, 0, 1);
    paperGrid->addWidget(sourceLabel, 1, 0);
    paperGrid->addWidget(cboBinName, 1, 1);
    paperGrid->setColumnStretch(1, 1);
}

void PrinterSetupDialog::buildOrientationFrame()
{
    auto *orientationLayout = new QHBoxLayout(fraPrntr[2]);
    auto *orientationOptions = new QVBoxLayout;
    optOrien[0] = named(new QRadioButton(tr("Portrait")), indexed("optOrien", 0));
    optOrien[1] = named(new QRadioButton(tr("Landscape")), indexed("optOrien", 1));
    // Portrait is the default, and its picture is shown, until load() sets the choice.
    optOrien[0]->setChecked(true);
    orientationOptions->addWidget(optOrien[0]);
    orientationOptions->addWidget(optOrien[1]);
    imgPrinterOrien = named(new QLabel, QStringLiteral("imgPrinterOrien"));
    imgPrinterOrien->setPixmap(pictures::orientationPicture(false));
    orientationOptions->addStretch();
    orientationLayout->addLayout(orientationOptions);
    orientationLayout->addStretch();
    orientationLayout->addWidget(imgPrinterOrien, 0, Qt::AlignTop);
}

void PrinterSetupDialog::buildDuplexFrame()
{
    auto *duplexLayout = new QHBoxLayout(fraPrntr[3]);
    auto *duplexOptions = new QVBoxLayout;
    //: Two-sided printing: off
    const QStringList duplexTexts{tr("Off"), tr("Flip Long Edge"),
                                  tr("Flip Short Edge")};
    for (int i = 0; i < 3; ++i) {
        optDuplex[i] = named(new QRadioButton(duplexTexts[i]), indexed("optDuplex", i));
        // The duplex options and their frame stay disabled until showDuplex finds a printer that
        // offers duplex.
        optDuplex[i]->setEnabled(false);
        duplexOptions->addWidget(optDuplex[i]);
    }
    // Flip Short Edge starts checked.
    optDuplex[2]->setChecked(true);
    lblNot = named(new QLabel(tr("Not Supported")), QStringLiteral("lblNot"));
    lblNot->setForegroundRole(QPalette::PlaceholderText);
    // showDuplex shows and hides lblNot per printer; keeping its place stops the frame from
    // changing height.
    keepPlaceWhenHidden(lblNot);
    duplexOptions->addWidget(lblNot);
    duplexOptions->addStretch();
    imgPrinterDuplex = named(new QLabel, QStringLiteral("imgPrinterDuplex"));
    // A fixed size keeps the frame steady when showDuplex clears the picture.
    imgPrinterDuplex->setFixedSize(48, 48);
    duplexLayout->addLayout(duplexOptions);
    duplexLayout->addStretch();
    duplexLayout->addWidget(imgPrinterDuplex, 0, Qt::AlignTop);
    fraPrntr[3]->setEnabled(false);
    for (int i = 0; i < 6; ++i) {
        // These six labels are never shown; they only hold the pictures that showDuplex copies by
        // index, so duplexPicture must return 0 to 5, or a negative number for none.
        imgDuplex[i] = named(new QLabel(this), indexed("imgDuplex", i));
        imgDuplex[i]->setPixmap(pictures::duplexPicture(i));
        imgDuplex[i]->hide();
    }
}

void PrinterSetupDialog::buildCopiesFrame()
{
    auto *copiesLayout = new QHBoxLayout(fraPrntr[4]);
    txtCopies = named(new QLineEdit(QStringLiteral("1")), QStringLiteral("txtCopies"));
    txtCopies->setAlignment(Qt::AlignRight);
    // Digits only; the editing keys (Backspace, Ctrl+A...) work as in any box.
    txtCopies->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtCopies));
    txtCopies->setMaximumWidth(txtCopies->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    updCopies = named(new UpDownArrows, QStringLiteral("updCopies"));
    // The range 1 to 1 holds until showCopies sets the printer's maximum.
    updCopies->setRange(1, 1);
    updCopies->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The filter lets eventFilter show the highlighted Max label while the arrows have focus.
    updCopies->installEventFilter(this);
    // The labels are placed by hand in this container, with no layout, so that they can overlap.
    auto *maxLabels = new QWidget;
    lblMax[0] = named(new QLabel(tr("Max[%1]").arg(1), maxLabels), indexed("lblMax", 0));
    lblMax[1] = named(new QLabel(tr("Max[%1]").arg(1), maxLabels), indexed("lblMax", 1));
    lblMax[0]->setForegroundRole(QPalette::PlaceholderText);
    lblMax[1]->setForegroundRole(QPalette::Highlight);
    // The second sits over the first, a pixel up and left, while the arrows have the focus.
    const QSize maxSize = lblMax[0]->fontMetrics().size(0, tr("Max[%1]").arg(99999)) + QSize(2, 2);
    lblMax[0]->setGeometry(QRect(QPoint(1, 1), maxSize));
    lblMax[1]->setGeometry(QRect(QPoint(0, 0), maxSize));
    lblMax[1]->hide();
    // One more pixel, for lblMax[0], which starts at (1, 1).
    maxLabels->setFixedSize(maxSize + QSize(1, 1));
    copiesLayout->addWidget(txtCopies);
    copiesLayout->addWidget(updCopies);
    copiesLayout->addWidget(maxLabels);
    copiesLayout->addStretch();
}

void PrinterSetupDialog::buildQualityFrame()
{
    auto *qualityLayout = new QGridLayout(fraPrntr[5]);
    //: Print quality levels; "Med" is medium
    const std::array<QString, 5> qualityTexts{QString(), tr("Draft"), tr("Low"),
                                              tr("Med"), tr("High")};
    for (int level = 4; level >= 1; --level) {
        const int column = 4 - level; // High, Med, Low, Draft from left to right
        // Index 0 of optQ and imgPQ stays null; every loop over them runs from 1 to 4.
        optQ[level] = named(new QRadioButton(qualityTexts[level]), indexed("optQ", level));
        imgPQ[level] = named(new QLabel, indexed("imgPQ", level));
        imgPQ[level]->setPixmap(pictures::qualityPicture(level));
        // eventFilter turns a mouse release on an enabled picture into choosing that level.
        imgPQ[level]->installEventFilter(this);
        qualityLayout->addWidget(imgPQ[level], 0, column, Qt::AlignHCenter);
        qualityLayout->addWidget(optQ[level], 1, column);
        // Hidden and disabled until showQuality learns what the printer offers, but keeping their
        // place so the frame does not resize.
        for (QWidget *control : std::initializer_list<QWidget *>{optQ[level], imgPQ[level]}) {
            keepPlaceWhenHidden(control);
            control->hide();
            control->setEnabled(false);
        }
    }
    // Low starts checked.
    optQ[2]->setChecked(true);
    cboResolutions = named(new QComboBox, QStringLiteral("cboResolutions"));
    lbldpi = named(new QLabel(tr("dpi")), QStringLiteral("lbldpi"));
    lblQ = named(new QLabel, QStringLiteral("lblQ"));
    lblQ->setTextFormat(Qt::PlainText); // a resolution as the driver names it
    lblQ->setFrameShape(QFrame::Box);
    lblQ->setAlignment(Qt::AlignCenter);
    lblQ->setToolTip(tr("Printer Has Fixed Resolution"));
    lblQ->setTextFormat(Qt::PlainText);
    fixListWidth(cboResolutions, 10);
    // The resolution list and the fixed-resolution label share columns 0 to 2 of row 2; the dpi
    // label sits beside them in column 3.
    qualityLayout->addWidget(cboResolutions, 2, 0, 1, 3);
    qualityLayout->addWidget(lblQ, 2, 0, 1, 3);
    qualityLayout->addWidget(lbldpi, 2, 3);
    for (QWidget *hidden : std::initializer_list<QWidget *>{cboResolutions, lblQ}) {
        keepPlaceWhenHidden(hidden);
        hidden->hide();
        hidden->setEnabled(false);
    }
    keepPlaceWhenHidden(lbldpi);
    // Shown for now; showQuality sets its visibility from the printer's offer.
    lbldpi->show();
}

void PrinterSetupDialog::buildColorFrame()
{
    auto *colorLayout = new QVBoxLayout(fraPrntr[6]);
    optColor[0] = named(new QRadioButton(tr("Color")), indexed("optColor", 0));
    optColor[1] = named(new QRadioButton(tr("Grayscale")), indexed("optColor", 1));
    // Color is the default until showColor sets the choice.
    optColor[0]->setChecked(true);
    colorLayout->addWidget(optColor[0]);
    colorLayout->addWidget(optColor[1]);
    colorLayout->addStretch();
}

void PrinterSetupDialog::layOutFrames()
{
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The box's own accepted and rejected signals are not connected; connectControls wires each
    // button's clicked to confirm or cancel, so OK stores the choice before the dialog closes.
    cmdOK = named(buttons->button(QDialogButtonBox::Ok), QStringLiteral("cmdOK"));
    cmdOK->setText(tr("&OK"));
    // As the default button, OK is pressed by Enter.
    cmdOK->setDefault(true);
    cmdCancel = named(buttons->button(QDialogButtonBox::Cancel), QStringLiteral("cmdCancel"));
    cmdCancel->setText(tr("&Cancel"));
    imgNoP = named(new QLabel, QStringLiteral("imgNoP"));
    imgNoP->setPixmap(pictures::missingPrinter());
    imgNoP->hide();
    lblNoPrinter = named(new QLabel, QStringLiteral("lblNoPrinter"));
    lblNoPrinter->setTextFormat(Qt::PlainText); // it may name the print service as the system gives it
    lblNoPrinter->setWordWrap(true);
    lblNoPrinter->setMinimumWidth(lblNoPrinter->fontMetrics().averageCharWidth() * 50);
    lblNoPrinter->hide();

    auto *grid = new QGridLayout(this);
    // The dialog is as large as what it shows, and no larger: it cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The rows hold printer, paper, orientation and duplex, copies and quality, colour, the
    // no-printer message, and the buttons. With SetFixedSize, the dialog takes its size hint again
    // whenever frames are hidden.
    grid->addWidget(fraPrntr[0], 0, 0, 1, 2);
    grid->addWidget(fraPrntr[1], 1, 0, 1, 2);
    grid->addWidget(fraPrntr[2], 2, 0);
    grid->addWidget(fraPrntr[3], 2, 1);
    grid->addWidget(fraPrntr[4], 3, 0);
    grid->addWidget(fraPrntr[5], 3, 1);
    grid->addWidget(fraPrntr[6], 4, 0);
    // This row is empty until showNoPrinter shows the picture and the message.
    auto *noPrinter = new QHBoxLayout;
    noPrinter->addWidget(imgNoP, 0, Qt::AlignTop);
    noPrinter->addWidget(lblNoPrinter, 1);
    grid->addLayout(noPrinter, 5, 0, 1, 2);
    grid->addWidget(buttons, 6, 0, 1, 2);
}

} // namespace printersetup
