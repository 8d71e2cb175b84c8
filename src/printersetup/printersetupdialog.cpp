// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printersetupdialog.h"

#include "pictures.h"

#include "platform/prompts.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace printersetup {
namespace {

QStringList noPrinterLines()
{
    return {
        QString(),
        QCoreApplication::translate("printersetup::PrinterSetupDialog", " A Printer was not found on your system..."),
        QString(),
        QCoreApplication::translate("printersetup::PrinterSetupDialog", " Before you can print, you need to install a "
                                                                        "printer."),
        QString(),
        QCoreApplication::translate("printersetup::PrinterSetupDialog", " To do this, click Start, point to Settings,"),
        QCoreApplication::translate("printersetup::PrinterSetupDialog", " click Printers, and then double-click Add "
                                                                        "Printer."),
    };
}

} // namespace

PrinterSetupDialog::PrinterSetupDialog(PrinterService &service, platform::Prompts &prompts, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_service(service)
    , m_prompts(prompts)
    , m_choice(service)
{
    setObjectName(QStringLiteral("frmPrinterSetup"));
    setWindowTitle(tr("Printer Setup"));
    m_surfaceFont = QFont(QStringLiteral("Arial"));
    m_surfaceFont.setPointSizeF(9.75);
    m_surfaceFont.setBold(true);
    QFont controlsFont(QStringLiteral("Tahoma"));
    controlsFont.setPointSizeF(8.25);
    setFont(controlsFont);
    buildControls();
    setFixedSize(sizeHint());
}

PrinterSetupDialog::~PrinterSetupDialog() = default;

void PrinterSetupDialog::connectControls()
{
    connect(cboPrinters, &QComboBox::activated, this, &PrinterSetupDialog::printerSelected);
    connect(cmdPrintProperties, &QPushButton::clicked, this, &PrinterSetupDialog::showProperties);
    for (int i = 0; i < 2; ++i) {
        connect(optOrien[i], &QRadioButton::clicked, this, [this, i] {
            m_choice.setOrientation(i + 1);
            showOrientation();
        });
    }
    for (int i = 0; i < 3; ++i) {
        connect(optDuplex[i], &QRadioButton::clicked, this, [this, i] {
            m_choice.setDuplex(i + 1);
            showDuplex();
        });
    }
    for (int level = 1; level <= 4; ++level)
        connect(optQ[level], &QRadioButton::clicked, this, [this, level] { qualityClicked(level); });
    for (int i = 0; i < 2; ++i)
        connect(optColor[i], &QRadioButton::clicked, this, [this, i] { m_choice.setGrayscale(i == 1); });
    connect(cboResolutions, &QComboBox::activated, this, [this](int entry) { m_choice.chooseResolution(entry); });
    connect(cboBinName, &QComboBox::activated, this, [this](int entry) { m_choice.chooseSource(entry); });
    connect(cboPaperNames, &QComboBox::activated, this, [this](int entry) { m_choice.choosePaper(entry); });
    connect(txtCopies, &QLineEdit::textChanged, this, &PrinterSetupDialog::copiesTextChanged);
    connect(updCopies, &QSpinBox::valueChanged, this, [this](int value) {
        m_choice.setCopies(value);
        if (PrinterChoice::copiesInText(txtCopies->text()) != value)
            txtCopies->setText(QString::number(value));
    });
    connect(cmdOK, &QPushButton::clicked, this, &PrinterSetupDialog::confirm);
    connect(cmdCancel, &QPushButton::clicked, this, &PrinterSetupDialog::cancel);
}

void PrinterSetupDialog::load()
{
    m_selectionMade = false;
    const bool installed = m_choice.load(m_sectionName, m_iniFile);
    cboPrinters->clear();
    for (const ChoiceEntry &entry : m_choice.printerEntries())
        cboPrinters->addItem(entry.text, entry.number);
    if (!installed) {
        showNoPrinter();
        return;
    }
    cmdOK->setEnabled(true);
    showChoice();
}

void PrinterSetupDialog::printerSelected(int entry)
{
    m_choice.selectPrinter(entry);
    showChoice();
}

void PrinterSetupDialog::showChoice()
{
    cboPrinters->setCurrentIndex(m_choice.printerEntry());
    auto fill = [](QComboBox *list, const QList<ChoiceEntry> &entries, int current) {
        list->clear();
        for (const ChoiceEntry &entry : entries)
            list->addItem(entry.text, entry.number);
        list->setCurrentIndex(current);
    };
    fill(cboBinName, m_choice.sourceEntries(), m_choice.sourceEntry());
    fill(cboPaperNames, m_choice.paperEntries(), m_choice.paperEntry());
    fill(cboResolutions, m_choice.resolutionEntries(), m_choice.resolutionEntry());
    showPrinter();
    showOrientation();
    showDuplex();
    showCopies();
    showQuality();
    showColor();
}

void PrinterSetupDialog::showPrinter()
{
    const auto &printer = m_choice.selectedPrinter();
    if (!printer)
        return;
    lblPdum[0]->setText(m_choice.status());
    lblPdum[1]->setText(printer->name);
    lblPdum[2]->setText(printer->port);
    fraPrntr[0]->setTitle(tr("Printer "));
}

void PrinterSetupDialog::showOrientation()
{
    const bool landscape = m_choice.orientation() == 2;
    optOrien[landscape ? 1 : 0]->setChecked(true);
    imgPrinterOrien->setPixmap(pictures::orientationPicture(landscape));
    showDuplex(); // the preview turns with the page
}

void PrinterSetupDialog::showDuplex()
{
    const bool offered = m_choice.duplexOffered();
    optDuplex[m_choice.duplex() - 1]->setChecked(true);
    fraPrntr[3]->setEnabled(offered);
    for (QRadioButton *option : optDuplex)
        option->setEnabled(offered);
    lblNot->setVisible(!offered);
    if (const int picture = m_choice.duplexPicture(); picture >= 0)
        imgPrinterDuplex->setPixmap(imgDuplex[picture]->pixmap());
    else
        imgPrinterDuplex->clear();
}

void PrinterSetupDialog::showCopies()
{
    const int copies = m_choice.copies(); // read first: a lower maximum moves the up-down's value
    const QString maxText = tr("Max[%1]").arg(m_choice.maxCopies());
    for (QLabel *label : lblMax) {
        label->setText(maxText);
        label->adjustSize();
    }
    updCopies->setMaximum(m_choice.maxCopies());
    updCopies->setValue(copies);
}

void PrinterSetupDialog::showQuality()
{
    const QualityOffer &offer = m_choice.qualityOffer();
    for (int level = 1; level <= 4; ++level) {
        for (QWidget *control : std::initializer_list<QWidget *>{optQ[level], imgPQ[level]}) {
            control->setVisible(offer.levels);
            control->setEnabled(offer.levels);
        }
    }
    // Without a level of its own (a stored resolution over it), the last level clicked stays set.
    if (const int level = m_choice.values().qualityLevel; offer.levels && level >= 1 && level <= 4)
        optQ[level]->setChecked(true);
    cboResolutions->setVisible(offer.resolutionList);
    cboResolutions->setEnabled(offer.resolutionList);
    lblQ->setVisible(offer.fixedResolution);
    lblQ->setEnabled(offer.fixedResolution);
    if (offer.fixedResolution)
        lblQ->setText(offer.fixedText);
    lbldpi->setVisible(offer.dpiLabel);
    lbldpi->setEnabled(offer.dpiLabel);
}

void PrinterSetupDialog::showColor()
{
    optColor[0]->setEnabled(m_choice.colorOffered());
    optColor[m_choice.grayscale() ? 1 : 0]->setChecked(true);
}

void PrinterSetupDialog::showNoPrinter()
{
    m_noPrinter = true;
    imgNoP->show();
    cmdOK->setEnabled(false);
    for (QGroupBox *frame : fraPrntr) {
        frame->setEnabled(false);
        frame->hide();
    }
    update();
}

QStringList PrinterSetupDialog::noPrinterMessage() const
{
    return m_noPrinter ? noPrinterLines() : QStringList();
}

void PrinterSetupDialog::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (!m_noPrinter)
        return;
    QPainter painter(this);
    painter.setFont(m_surfaceFont);
    const QFontMetrics metrics(m_surfaceFont);
    int baseline = metrics.ascent();
    for (const QString &line : noPrinterLines()) {
        // Etched: a light copy one pixel down and right under the text itself.
        painter.setPen(palette().color(QPalette::Window).lighter(150));
        painter.drawText(QPoint(1, baseline + 1), line);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QPoint(0, baseline), line);
        baseline += metrics.lineSpacing();
    }
}

void PrinterSetupDialog::qualityClicked(int level)
{
    m_choice.chooseQualityLevel(level);
}

void PrinterSetupDialog::copiesTextChanged()
{
    if (const auto corrected = m_choice.correctedCopiesText(txtCopies->text()))
        txtCopies->setText(*corrected);
    updCopies->setValue(PrinterChoice::copiesInText(txtCopies->text()));
}

bool PrinterSetupDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtCopies && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Only digits are typed into the box; Delete, arrows and the like still work.
        if (!text.isEmpty() && key->key() != Qt::Key_Delete && !(text.size() == 1 && text.at(0).isDigit()))
            return true;
    } else if (watched == updCopies && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        lblMax[1]->setVisible(event->type() == QEvent::FocusIn);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        for (int level = 1; level <= 4; ++level) {
            if (watched == imgPQ[level] && imgPQ[level]->isEnabled()) {
                optQ[level]->setChecked(true);
                qualityClicked(level);
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PrinterSetupDialog::showProperties()
{
    const auto &printer = m_choice.selectedPrinter();
    if (!printer)
        return;
    const QString name = printer->name;
    if (showPrinterProperties(m_service, name, this)) {
        m_choice.reselectPrinter();
        showChoice();
        return;
    }
    m_prompts.tell(this, tr("Open Printer Properties Failed!"),
                   tr("Open Printer: %1\nFailed!").arg(name),
                   platform::Prompts::Icon::Warning);
}

void PrinterSetupDialog::confirm()
{
    cmdCancel->setEnabled(false);
    cmdOK->setEnabled(false);
    if (!m_choice.store()) {
        // A choice that was not stored would come back as the old one: say so rather than confirm it.
        m_prompts.tell(this, tr("Printer Setup"),
                       tr("The printer choice could not be saved in %1.").arg(m_iniFile),
                       platform::Prompts::Icon::Warning);
        m_selectionMade = false;
        reject();
        return;
    }
    m_selectionMade = true;
    accept();
}

void PrinterSetupDialog::cancel()
{
    m_selectionMade = false;
    cmdCancel->setEnabled(false);
    cmdOK->setEnabled(false);
    reject();
}

void PrinterSetupDialog::done(int result)
{
    cboPrinters->clear();
    cboPaperNames->clear();
    cboBinName->clear();
    cboResolutions->clear();
    imgPrinterOrien->clear();
    imgPrinterDuplex->clear();
    m_choice.release();
    QDialog::done(result);
}

} // namespace printersetup
