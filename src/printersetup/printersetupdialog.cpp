// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printersetupdialog.h"

#include "pictures.h"

#include "platform/prompts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace printersetup {
namespace {

// A long device address or model name would widen the dialog: it is cut in its middle, and its
// whole text is the label's tool tip.
void setElidedText(QLabel *label, const QString &text)
{
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->minimumWidth());
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}

} // namespace

// CustomizeWindowHint with WindowTitleHint alone asks for a title bar without close, minimise or
// maximise buttons. m_choice works on the same print service as the dialog. buildControls creates
// and connects every control, so the dialog is complete here, but it shows no printer until load()
// is called.
PrinterSetupDialog::PrinterSetupDialog(PrinterService &service, platform::Prompts &prompts, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_service(service)
    , m_prompts(prompts)
    , m_choice(service)
{
    setObjectName(QStringLiteral("frmPrinterSetup"));
    setWindowTitle(tr("Printer Setup"));
    buildControls();
}

PrinterSetupDialog::~PrinterSetupDialog() = default;

void PrinterSetupDialog::connectControls()
{
    connect(cboPrinters, &QComboBox::activated, this, &PrinterSetupDialog::printerSelected);
    connect(cmdPrintProperties, &QPushButton::clicked, this, &PrinterSetupDialog::showProperties);
    // Button i stands for value i + 1: portrait is 1 and landscape 2, which is what
    // showOrientation reads back as orientation() == 2.
    for (int i = 0; i < 2; ++i) {
        connect(optOrien[i], &QRadioButton::clicked, this, [this, i] {
            m_choice.setOrientation(i + 1);
            showOrientation();
        });
    }
    for (int i = 0; i < 3; ++i) {
        // Off, Flip Long Edge and Flip Short Edge give 1, 2 and 3; showDuplex checks
        // optDuplex[duplex() - 1], so the choice's duplex value is expected to be 1 to 3.
        connect(optDuplex[i], &QRadioButton::clicked, this, [this, i] {
            m_choice.setDuplex(i + 1);
            showDuplex();
        });
    }
    // Levels run 1 to 4, matching the array indexes; optQ[0] is never created.
    for (int level = 1; level <= 4; ++level)
        connect(optQ[level], &QRadioButton::clicked, this, [this, level] { qualityClicked(level); });
    for (int i = 0; i < 2; ++i)
        connect(optColor[i], &QRadioButton::clicked, this, [this, i] { m_choice.setGrayscale(i == 1); });
    // activated is emitted only for the user's own selection, not for the clear() and
    // setCurrentIndex() calls in showChoice, so refilling a list never writes back into the
    // choice.
    connect(cboResolutions, &QComboBox::activated, this, [this](int entry) { m_choice.chooseResolution(entry); });
    connect(cboBinName, &QComboBox::activated, this, [this](int entry) { m_choice.chooseSource(entry); });
    connect(cboPaperNames, &QComboBox::activated, this, [this](int entry) { m_choice.choosePaper(entry); });
    // textChanged also fires on setText, so copiesTextChanged runs whenever showCopies or the
    // up-down rewrites the box, not only when the user types.
    connect(txtCopies, &QLineEdit::textChanged, this, &PrinterSetupDialog::copiesTextChanged);
    // Typing 5 sets the value to 5 here; the box already reads 5, so it is left alone and the loop
    // stops. An arrow click to 6 rewrites the box to "6", and copiesTextChanged then sets 6 again,
    // which emits nothing.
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
    // Cleared so that a repeated load does not carry over a previous OK.
    m_selectionMade = false;
    // The printer list is filled whatever load returns; a false result with no service problem is
    // shown as no printer set up.
    const bool installed = m_choice.load(m_sectionName, m_iniFile);
    cboPrinters->clear();
    for (const ChoiceEntry &entry : m_choice.printerEntries())
        cboPrinters->addItem(entry.text, entry.number);
    if (installed) {
        cmdOK->setEnabled(true);
        showChoice();
        return;
    }
    // A Silent problem means the service did not answer, and the advice is to wait or restart it;
    // any other kind is treated as the service being absent or stopped.
    if (const ServiceProblem problem = m_choice.problem()) {
        const QString check = problem.kind == ServiceProblem::Kind::Silent
            ? tr("It may be busy. Try again in a moment; if it still does not answer, restart it "
                 "(systemctl restart cups) or ask whoever looks after this computer.")
            : tr("Printing needs the CUPS print service. Check that it is installed and running "
                 "(systemctl status cups), then open Printer Setup again.");
        // The problem's own message comes first and the advice second; showNoPrinter joins them
        // with a blank line.
        showNoPrinter({problem.message(), check});
        return;
    }
    showNoPrinter({tr("No printer is set up on this computer."),
                   tr("Before you can print, add a printer: open your desktop's printer settings "
                      "(Settings, Printers), or the print service's page at http://localhost:631/admin, "
                      "and choose Add Printer. Then open Printer Setup again.")});
}

void PrinterSetupDialog::printerSelected(int entry)
{
    // Papers, sources, resolutions and limits depend on the printer, so the whole choice is
    // redrawn.
    m_choice.selectPrinter(entry);
    showChoice();
}

void PrinterSetupDialog::showChoice()
{
    cboPrinters->setCurrentIndex(m_choice.printerEntry());
    auto fill = [](QComboBox *list, const QList<ChoiceEntry> &entries, int current) {
        // Each list is cleared first so that no entry from the previous printer remains.
        list->clear();
        for (const ChoiceEntry &entry : entries)
            list->addItem(entry.text, entry.number);
        list->setCurrentIndex(current);
    };
    fill(cboBinName, m_choice.sourceEntries(), m_choice.sourceEntry());
    fill(cboPaperNames, m_choice.paperEntries(), m_choice.paperEntry());
    fill(cboResolutions, m_choice.resolutionEntries(), m_choice.resolutionEntry());
    // A queue without trays takes its paper where it must: there is nothing to choose.
    cboBinName->setEnabled(cboBinName->count() > 0);
    cboPaperNames->setEnabled(cboPaperNames->count() > 0);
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
    // With no selected printer, the labels keep whatever they last showed.
    if (!printer)
        return;
    lblPdum[0]->setText(m_choice.status());
    setElidedText(lblPdum[1], m_choice.type());
    // The type and port are cut to the label's minimum width of 40 average characters; the status
    // is shown whole.
    setElidedText(lblPdum[2], printer->port);
    fraPrntr[0]->setTitle(tr("Printer "));
}

void PrinterSetupDialog::showOrientation()
{
    // Any value other than 2 is shown as portrait.
    const bool landscape = m_choice.orientation() == 2;
    optOrien[landscape ? 1 : 0]->setChecked(true);
    imgPrinterOrien->setPixmap(pictures::orientationPicture(landscape));
    showDuplex(); // the preview turns with the page
}

void PrinterSetupDialog::showDuplex()
{
    const bool offered = m_choice.duplexOffered();
    // The stored value stays checked even when duplex is not offered, so it is shown greyed out
    // rather than lost.
    optDuplex[m_choice.duplex() - 1]->setChecked(true);
    fraPrntr[3]->setEnabled(offered);
    for (QRadioButton *option : optDuplex)
        option->setEnabled(offered);
    lblNot->setVisible(!offered);
    // The preview is copied from one of the six hidden imgDuplex labels; a negative number means
    // no picture.
    if (const int picture = m_choice.duplexPicture(); picture >= 0)
        imgPrinterDuplex->setPixmap(imgDuplex[picture]->pixmap());
    else
        imgPrinterDuplex->clear();
}

void PrinterSetupDialog::showCopies()
{
    const int copies = m_choice.copies(); // read first: a lower maximum moves the up-down's value
    const QString maxText = tr("Max[%1]").arg(m_choice.maxCopies());
    for (QLabel *label : lblMax)
        label->setText(maxText);
    // The maximum is set before the value, so the value is not clamped to the previous printer's
    // limit: going from a maximum of 1 to 10 with 5 copies, setting 5 first would leave 1.
    updCopies->setMaximum(m_choice.maxCopies());
    updCopies->setValue(copies);
    // The box is rewritten only when it reads as a different number, so text that already holds
    // the right number is left untouched.
    if (PrinterChoice::copiesInText(txtCopies->text()) != copies)
        txtCopies->setText(QString::number(copies));
}

void PrinterSetupDialog::showQuality()
{
    const QualityOffer &offer = m_choice.qualityOffer();
    for (int level = 1; level <= 4; ++level) {
        for (QWidget *control : std::initializer_list<QWidget *>{optQ[level], imgPQ[level]}) {
            // Hidden controls are disabled as well, so that focus cannot reach them; they keep
            // their place because of keepPlaceWhenHidden.
            control->setVisible(offer.levels);
            control->setEnabled(offer.levels);
        }
    }
    // A level below 1 leaves whichever button was checked before.
    if (const int level = m_choice.qualityLevel(); level >= 1)
        optQ[level]->setChecked(true);
    // The list and the fixed-resolution label share one grid cell, and the offer decides which of
    // them fills it.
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
    // Only Color is disabled when the printer has no colour; Grayscale stays available.
    optColor[0]->setEnabled(m_choice.colorOffered());
    optColor[m_choice.grayscale() ? 1 : 0]->setChecked(true);
}

void PrinterSetupDialog::showNoPrinter(const QStringList &message)
{
    m_noPrinterMessage = message;
    lblNoPrinter->setText(message.join(QStringLiteral("\n\n")));
    lblNoPrinter->show();
    imgNoP->show();
    cmdOK->setEnabled(false);
    // The frames are hidden without keeping their place, so the fixed-size dialog shrinks to the
    // message and the buttons; only Cancel remains usable.
    for (QGroupBox *frame : fraPrntr) {
        frame->setEnabled(false);
        frame->hide();
    }
}

void PrinterSetupDialog::qualityClicked(int level)
{
    // The radio button is already checked by the click or by eventFilter; only the choice needs
    // updating.
    m_choice.chooseQualityLevel(level);
}

void PrinterSetupDialog::copiesTextChanged()
{
    if (const auto corrected = m_choice.correctedCopiesText(txtCopies->text())) {
        const bool cleared = txtCopies->text().isEmpty();
        // setText emits textChanged, so this slot runs once more with the corrected text before
        // the value below is set.
        txtCopies->setText(*corrected);
        // The one copy put into a cleared box is typed over by the next digit.
        if (cleared)
            txtCopies->selectAll();
    }
    // Setting the up-down's value stores the copies through its valueChanged handler.
    updCopies->setValue(PrinterChoice::copiesInText(txtCopies->text()));
}

bool PrinterSetupDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == updCopies && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // While the arrows have focus, the highlighted Max label is shown over the grey one.
        lblMax[1]->setVisible(event->type() == QEvent::FocusIn);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        for (int level = 1; level <= 4; ++level) {
            if (watched == imgPQ[level] && imgPQ[level]->isEnabled()) {
                // setChecked does not emit clicked, so qualityClicked is called directly to make a
                // click on a picture act like a click on its button.
                optQ[level]->setChecked(true);
                qualityClicked(level);
            }
        }
    }
    // The base filter returns false, so the watched widgets still receive every event.
    return QDialog::eventFilter(watched, event);
}

void PrinterSetupDialog::showProperties()
{
    const auto &printer = m_choice.selectedPrinter();
    if (!printer)
        return;
    const QString name = printer->name;
    if (m_service.showProperties(name, this)) {
        // After the properties have been shown, the printer is selected again and the dialog is
        // redrawn, so it reflects anything changed there.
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
    // Both buttons are disabled first, so a second click cannot run store() or the warning again.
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
    // Set before accept(), so the caller reads it after the dialog has closed.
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
    // accept(), reject() and Escape all pass through done(). clear() does not emit activated, so
    // emptying the lists here sets nothing in the choice; release() is called on the choice on
    // every way out.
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
