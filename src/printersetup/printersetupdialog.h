// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printerchoice.h"

#include <QDialog>

#include <array>

class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace platform {
class Prompts;
}

namespace printersetup {

// The printer setup dialog: shows what its PrinterChoice offers for the selected printer
// (papers, sources, orientation, duplex, copies, quality and colour), hands the user's changes
// to it, and has it store the choice on OK. The component sets the section and file, calls load()
// and shows it; selectionMade() tells afterwards whether OK was pressed.
class PrinterSetupDialog : public QDialog
{
    Q_OBJECT

public:
    PrinterSetupDialog(PrinterService &service, platform::Prompts &prompts, QWidget *parent = nullptr);
    ~PrinterSetupDialog() override;

    QString sectionName() const { return m_sectionName; }
    void setSectionName(const QString &section) { m_sectionName = section; }
    QString iniFile() const { return m_iniFile; }
    void setIniFile(const QString &file) { m_iniFile = file; }
    bool selectionMade() const { return m_selectionMade; }

    // Fills the printer list and selects the stored printer (or the library's current one).
    void load();

    const PrinterChoice &choice() const { return m_choice; }
    qint32 maxCopies() const { return m_choice.maxCopies(); }
    // What the dialog says instead of its choices when there is no printer to choose, or no
    // print service to ask: one line a paragraph; empty otherwise.
    QStringList noPrinterMessage() const { return m_noPrinterMessage; }

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildPrinterFrame();
    void buildPaperFrame();
    void buildOrientationFrame();
    void buildDuplexFrame();
    void buildCopiesFrame();
    void buildQualityFrame();
    void buildColorFrame();
    void layOutFrames();
    void connectControls();

    void showNoPrinter(const QStringList &message);
    void showChoice();
    void showPrinter();
    void showOrientation();
    void showDuplex();
    void showCopies();
    void showQuality();
    void showColor();
    void printerSelected(int entry);
    void qualityClicked(int level);
    void copiesTextChanged();
    void showProperties();
    void confirm();
    void cancel();

    PrinterService &m_service;
    platform::Prompts &m_prompts;
    PrinterChoice m_choice;
    QString m_sectionName;
    QString m_iniFile;
    bool m_selectionMade = false;
    QStringList m_noPrinterMessage;

    std::array<QGroupBox *, 7> fraPrntr{};
    QComboBox *cboPrinters = nullptr;
    QPushButton *cmdPrintProperties = nullptr;
    std::array<QLabel *, 4> lblDum{};
    std::array<QLabel *, 3> lblPdum{};
    QComboBox *cboPaperNames = nullptr;
    QComboBox *cboBinName = nullptr;
    std::array<QRadioButton *, 2> optOrien{};
    QLabel *imgPrinterOrien = nullptr;
    std::array<QRadioButton *, 3> optDuplex{};
    QLabel *lblNot = nullptr;
    QLabel *imgPrinterDuplex = nullptr;
    QLineEdit *txtCopies = nullptr;
    QSpinBox *updCopies = nullptr;
    std::array<QLabel *, 2> lblMax{};
    std::array<QRadioButton *, 5> optQ{}; // 1 to 4
    std::array<QLabel *, 5> imgPQ{};      // 1 to 4
    QComboBox *cboResolutions = nullptr;
    QLabel *lbldpi = nullptr;
    QLabel *lblQ = nullptr;
    std::array<QRadioButton *, 2> optColor{};
    QDialogButtonBox *buttons = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QLabel *imgNoP = nullptr;
    QLabel *lblNoPrinter = nullptr;
    std::array<QLabel *, 6> imgDuplex{};
};

} // namespace printersetup
