// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printerqueries.h"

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

// Which of the quality controls are shown. More than one can be: a stored level on a printer
// that lists resolutions shows the levels over the list, as the stored choice always did.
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
// every user change back; nothing here needs a window.
class PrinterChoice
{
public:
    explicit PrinterChoice(PrinterService &service);
    Q_DISABLE_COPY_MOVE(PrinterChoice)

    // Reads the installed printers and selects the stored one, over whose defaults the stored
    // choice is put back, or else the library's current printer. False when none is installed.
    bool load(const QString &section, const QString &file);

    const QList<ChoiceEntry> &printerEntries() const { return m_printerEntries; }
    int printerEntry() const { return m_printerEntry; }
    // The printer shown, once one has been selected.
    const std::optional<Printer> &selectedPrinter() const { return m_selected; }
    QString status() const;

    const QList<ChoiceEntry> &paperEntries() const { return m_paperEntries; }
    int paperEntry() const { return m_paperEntry; }
    const QList<ChoiceEntry> &sourceEntries() const { return m_sourceEntries; }
    int sourceEntry() const { return m_sourceEntry; }
    const QList<ChoiceEntry> &resolutionEntries() const { return m_resolutionEntries; }
    int resolutionEntry() const { return m_resolutionEntry; }
    const QualityOffer &qualityOffer() const { return m_quality; }
    bool duplexOffered() const { return m_values.duplexSupported; }
    bool colorOffered() const { return m_colorOffered; }
    qint32 maxCopies() const { return m_maxCopies; }

    // The working values; printQuality is the one OK stores.
    const PrinterDefaults &values() const { return m_values; }
    int orientation() const { return m_values.orientation; }
    int duplex() const { return m_duplex; } // 1 off, 2 long edge, 3 short edge
    bool grayscale() const { return m_grayscale; }
    int copies() const { return m_copies; }
    // Stock duplex picture 0 to 5 for the preview, or -1 for none.
    int duplexPicture() const;

    void selectPrinter(int entry);
    // The selected printer again, after its properties window may have changed its defaults.
    void reselectPrinter() { selectPrinter(m_printerEntry); }
    void choosePaper(int entry);
    void chooseSource(int entry);
    void chooseResolution(int entry);
    void chooseQualityLevel(int level);
    void setOrientation(int orientation);
    void setDuplex(int duplex);
    void setGrayscale(bool grayscale) { m_grayscale = grayscale; }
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
    void restoreStoredChoice();
    void offerSources();
    void offerPapers();
    void offerQuality();
    void offerDuplexAndCopies();
    void showFixedResolution();
    QString stored(const QString &key, const QString &fallback) const;

    PrinterService &m_service;
    QString m_section;
    QString m_file;
    QString m_defaultPrinterName;
    QList<Printer> m_printers;
    QList<ChoiceEntry> m_printerEntries;
    int m_printerEntry = -1;
    std::optional<Printer> m_selected;
    PrinterDefaults m_values;
    QList<ChoiceEntry> m_paperEntries;
    int m_paperEntry = -1;
    QList<ChoiceEntry> m_sourceEntries;
    int m_sourceEntry = -1;
    QList<ChoiceEntry> m_resolutionEntries;
    int m_resolutionEntry = -1;
    QualityOffer m_quality;
    bool m_colorOffered = true;
    bool m_grayscale = false;
    int m_duplex = 3;
    qint32 m_maxCopies = 1;
    int m_copies = 1;
};

} // namespace printersetup
