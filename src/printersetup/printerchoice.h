// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printerservice.h"
#include "storedchoice.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace printersetup {

// One line of a list the dialog offers: its text and the number kept with it (a printer's place
// in the system's list, a paper or source code, a resolution's horizontal dots per inch).
struct ChoiceEntry
{
    QString text;
    qint32 number = 0;

    friend bool operator==(const ChoiceEntry &, const ChoiceEntry &) = default;
};

// Which of the quality controls are shown: the levels, the list of resolutions, or the one fixed
// resolution; one of them for a printer that can be asked.
struct QualityOffer
{
    bool levels = false;
    bool resolutionList = false;
    bool fixedResolution = false;
    bool dpiLabel = false;
    QString fixedText; // the fixed resolution, or "Not reported"

    friend bool operator==(const QualityOffer &, const QualityOffer &) = default;
};

// One key that OK writes: a value, or nullopt for a key it removes.
using StoredSetting = std::pair<QString, std::optional<QString>>;

// What the printer setup dialog offers and what its OK stores, worked out from the printing
// service and the keys stored in the caller's section. The dialog shows this state and hands
// every user change back; nothing here needs a window. Every value shown is one the printer
// offers, and OK stores exactly what is shown.
class PrinterChoice
{
public:
    explicit PrinterChoice(PrinterService &service);
    Q_DISABLE_COPY_MOVE(PrinterChoice)

    // Reads the installed printers and selects the stored one, with the stored choice brought to
    // what it offers, or else the library's current printer. False when none is installed or the
    // print service gave no answer (problem() says which).
    bool load(const QString &section, const QString &file);
    ServiceProblem problem() const { return m_service.problem(); }

    const QList<ChoiceEntry> &printerEntries() const { return m_printerEntries; }
    int printerEntry() const { return m_printerEntry; }
    // The printer shown, once one has been selected.
    const std::optional<Printer> &selectedPrinter() const { return m_selected; }
    QString status() const;
    // The printer's make and model, as the print service describes it.
    QString type() const;

    const QList<ChoiceEntry> &paperEntries() const { return m_paperEntries; }
    int paperEntry() const { return indexOfNumber(m_paperEntries, m_codes.paperSize); }
    const QList<ChoiceEntry> &sourceEntries() const { return m_sourceEntries; }
    int sourceEntry() const { return indexOfNumber(m_sourceEntries, m_codes.paperBin); }
    const QList<ChoiceEntry> &resolutionEntries() const { return m_resolutionEntries; }
    int resolutionEntry() const { return indexOfNumber(m_resolutionEntries, m_codes.printQuality); }
    const QualityOffer &qualityOffer() const { return m_quality; }
    bool duplexOffered() const { return m_duplexOffered; }
    bool colorOffered() const { return m_colorOffered; }
    qint32 maxCopies() const { return m_maxCopies; }

    // The working values, in the stored codes: what OK stores.
    const ChoiceCodes &codes() const { return m_codes; }
    int orientation() const { return m_codes.orientation; }
    int duplex() const { return m_codes.duplex == 0 ? platform::cups::duplex::Off : m_codes.duplex; }
    bool grayscale() const { return m_codes.colorMode != platform::cups::kColor; }
    int copies() const { return m_codes.copies; }
    // The quality level shown (1 draft to 4 high), or 0 when the printer has no levels.
    int qualityLevel() const;
    // Stock duplex picture 0 to 5 for the preview, or -1 for none.
    int duplexPicture() const;

    // Another printer: its own lists and defaults, with the orientation and copies chosen so far
    // kept where it allows them.
    void selectPrinter(int entry);
    // The selected printer again, after its properties window may have changed its defaults.
    void reselectPrinter();
    void choosePaper(int entry);
    void chooseSource(int entry);
    void chooseResolution(int entry);
    void chooseQualityLevel(int level);
    void setOrientation(int orientation);
    void setDuplex(int duplex);
    void setGrayscale(bool grayscale);
    void setCopies(int copies);

    // The copies text as it must read instead of `text` (above the maximum, below one), if at all.
    std::optional<QString> correctedCopiesText(const QString &text) const;
    // The nearest whole number to the number that `text` begins with.
    static int copiesInText(const QString &text);

    // The keys OK writes, in the order it writes them.
    QList<StoredSetting> settingsToStore() const;
    // Writes them all; when every one was written the selected printer becomes the library's current one.
    bool store();
    // Lets go of the lists and the selected printer when the dialog closes.
    void release();

private:
    static int indexOfNumber(const QList<ChoiceEntry> &entries, qint32 number);
    // Fills the lists and offers of the printer at `entry`; false when it is not installed.
    bool showPrinterAt(int entry);
    void offerQuality();

    PrinterService &m_service;
    QString m_section;
    QString m_file;
    QString m_defaultPrinterName;
    QList<Printer> m_printers;
    QList<ChoiceEntry> m_printerEntries;
    int m_printerEntry = -1;
    std::optional<Printer> m_selected;
    std::optional<Capabilities> m_caps;
    ChoiceCodes m_codes;
    QList<ChoiceEntry> m_paperEntries;
    QList<ChoiceEntry> m_sourceEntries;
    QList<ChoiceEntry> m_resolutionEntries;
    QualityOffer m_quality;
    bool m_duplexOffered = false;
    bool m_colorOffered = true;
    qint32 m_maxCopies = 1;
};

} // namespace printersetup
