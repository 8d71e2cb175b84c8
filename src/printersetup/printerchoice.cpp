// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printerchoice.h"

#include "currentprinter.h"
#include "printersettings.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace printersetup {
namespace {

// Sorted as the dialog's lists sort: without regard to case, a new name after its equals.
void insertSorted(QList<ChoiceEntry> &entries, const QString &text, qint32 number)
{
    const auto after = std::upper_bound(entries.begin(), entries.end(), text,
                                        [](const QString &name, const ChoiceEntry &entry) {
                                            return name.compare(entry.text, Qt::CaseInsensitive) < 0;
                                        });
    entries.insert(after, ChoiceEntry{text, number});
}

int indexOfNumber(const QList<ChoiceEntry> &entries, qint32 number)
{
    for (int i = 0; i < int(entries.size()); ++i) {
        if (entries.at(i).number == number)
            return i;
    }
    return -1;
}

void fillCoded(QList<ChoiceEntry> &entries, const QList<qint16> &numbers, const QStringList &names)
{
    for (qsizetype i = 0; i < names.size() && i < numbers.size(); ++i)
        insertSorted(entries, names.at(i), numbers.at(i));
}

// The leading number of a copies text: digits (and points) up to the first other character.
double leadingNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && (trimmed.at(end).isDigit() || trimmed.at(end) == u'.'))
        ++end;
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed.left(end), &ok);
    return ok ? value : 0.0;
}

} // namespace

PrinterChoice::PrinterChoice(PrinterService &service)
    : m_service(service)
{
}

bool PrinterChoice::load(const QString &section, const QString &file)
{
    m_section = section;
    m_file = file;
    m_defaultPrinterName = defaultPrinterName(m_service);
    const QString storedName = stored(keys::PrinterName, QString());
    int storedIndex = -1;
    m_printers = m_service.printers().value_or(QList<Printer>());
    m_printerEntries.clear();
    m_printerEntry = -1;
    for (int i = 0; i < int(m_printers.size()); ++i) {
        const QString &name = m_printers.at(i).name;
        insertSorted(m_printerEntries, name, i);
        // Two printers of one name: the first in the system's list, as a recall finds it.
        if (storedIndex < 0 && !storedName.isEmpty() && name == storedName) {
            storedIndex = i;
            setLibraryCurrentPrinter(name);
        }
    }
    if (m_printerEntries.isEmpty())
        return false;

    if (storedIndex < 0) {
        const QString current = libraryCurrentPrinter(m_service);
        const auto found = std::find_if(m_printerEntries.cbegin(), m_printerEntries.cend(),
                                        [&current](const ChoiceEntry &entry) { return entry.text == current; });
        selectPrinter(found == m_printerEntries.cend() ? 0 : int(found - m_printerEntries.cbegin()));
        return true;
    }
    selectPrinter(indexOfNumber(m_printerEntries, storedIndex));
    restoreStoredChoice();
    return true;
}

QString PrinterChoice::stored(const QString &key, const QString &fallback) const
{
    return readPrinterSetting(m_section, key, fallback, m_file);
}

// The stored values over the printer's defaults. A stored paper, source or resolution that the
// printer no longer lists leaves its list as the defaults set it, yet is what OK stores again.
void PrinterChoice::restoreStoredChoice()
{
    if (readInteger(stored(keys::PrinterBin, QStringLiteral("-1")), m_values.paperBin)) {
        if (const int entry = indexOfNumber(m_sourceEntries, m_values.paperBin); entry >= 0)
            m_sourceEntry = entry;
    }
    if (readInteger(stored(keys::PrinterPaper, QStringLiteral("-1")), m_values.paperSize)) {
        if (const int entry = indexOfNumber(m_paperEntries, m_values.paperSize); entry >= 0)
            m_paperEntry = entry;
    }
    m_grayscale = stored(keys::PrinterColorMode, QStringLiteral("1")) == u"1";
    int copies = 0;
    if (readInteger(stored(keys::PrinterCopies, QStringLiteral("1")), copies))
        setCopies(copies);
    qint32 orientation = 0;
    if (readInteger(stored(keys::PrinterOrientation, QStringLiteral("1")), orientation))
        setOrientation(orientation);
    if (duplexOffered()) {
        qint32 duplex = 0;
        if (readInteger(stored(keys::PrinterDuplex, QStringLiteral("1")), duplex))
            setDuplex(duplex);
    }
    readInteger(stored(keys::PrinterPrintQuality, QStringLiteral("0")), m_values.printQuality);
    const qint32 quality = m_values.printQuality;
    if (quality >= -4 && quality <= -1) {
        m_values.qualityLevel = -quality;
        m_quality.levels = true;
    } else if (quality == 0) {
        m_values.qualityLevel = 0;
        showFixedResolution();
    } else {
        m_quality.resolutionList = true;
        m_quality.dpiLabel = true;
        if (const int entry = indexOfNumber(m_resolutionEntries, quality); entry >= 0)
            m_resolutionEntry = entry;
    }
}

void PrinterChoice::selectPrinter(int entry)
{
    m_sourceEntries.clear();
    m_sourceEntry = -1;
    m_paperEntries.clear();
    m_paperEntry = -1;
    m_resolutionEntries.clear();
    m_resolutionEntry = -1;
    m_quality = QualityOffer();
    m_printerEntry = entry;

    const QString chosen = entry >= 0 && entry < int(m_printerEntries.size()) ? m_printerEntries.at(entry).text
                                                                              : QString();
    const auto found = std::find_if(m_printers.cbegin(), m_printers.cend(),
                                    [&chosen](const Printer &p) { return p.name == chosen; });
    if (found == m_printers.cend())
        return;
    m_selected = *found;

    // A printer that cannot be asked keeps the working values it had.
    readPrinterDefaults(m_service, m_selected->name, m_values);
    m_values.orientation = m_values.orientation == 2 ? 2 : 1;
    offerSources();
    offerPapers();
    offerQuality();
    offerDuplexAndCopies();
    m_colorOffered = m_values.colorMode >= 2;
    m_grayscale = !m_colorOffered;
}

void PrinterChoice::offerSources()
{
    QList<qint16> numbers;
    QStringList names;
    if (PaperBinQuery(m_service).paperBins(m_selected->name, m_selected->port, numbers, names) > 0) {
        fillCoded(m_sourceEntries, numbers, names);
        m_sourceEntry = indexOfNumber(m_sourceEntries, m_values.paperBin);
    }
}

void PrinterChoice::offerPapers()
{
    QList<qint16> numbers;
    QStringList names;
    if (PaperNameQuery(m_service).paperNames(m_selected->name, m_selected->port, numbers, names) > 0) {
        fillCoded(m_paperEntries, numbers, names);
        m_paperEntry = indexOfNumber(m_paperEntries, m_values.paperSize);
    }
}

void PrinterChoice::offerQuality()
{
    QList<PrinterResolution> resolutions;
    if (m_values.printQuality >= -4 && m_values.printQuality <= -1) {
        m_quality.levels = true;
    } else if (printerResolutions(m_service, m_selected->name, m_selected->port, resolutions) > 0) {
        m_quality.resolutionList = true;
        m_quality.dpiLabel = true;
        m_resolutionEntry = 0; // a list with entries always shows one
        for (const auto &resolution : resolutions) {
            const QString text = QString::number(resolution.x) + u'x' + QString::number(resolution.y);
            m_resolutionEntries.append({text, resolution.x});
            if (text == m_values.resolutionText) {
                m_values.printQuality = resolution.x;
                m_resolutionEntry = int(m_resolutionEntries.size()) - 1;
            }
        }
    } else {
        m_values.printQuality = 0;
        showFixedResolution();
    }
}

void PrinterChoice::offerDuplexAndCopies()
{
    const bool knownDuplex = m_values.duplex >= 1 && m_values.duplex <= 3;
    m_duplex = m_values.duplexSupported && knownDuplex ? m_values.duplex : 1;
    m_maxCopies = std::max(1, printerMaxCopies(m_service, m_selected->name, m_selected->port));
    if (m_values.copies == 0)
        m_values.copies = 1;
    setCopies(m_values.copies);
}

void PrinterChoice::showFixedResolution()
{
    m_quality.fixedResolution = true;
    // A queue whose driver names no resolution (the generic PostScript one) reports 0x0.
    const QString &text = m_values.resolutionText;
    const qsizetype x = text.indexOf(u'x');
    qint32 dpiX = 0;
    qint32 dpiY = 0;
    const bool reported = x > 0 && readInteger(text.left(x), dpiX) && readInteger(text.mid(x + 1), dpiY)
                          && dpiX > 0 && dpiY > 0;
    m_quality.fixedText = reported ? text : QCoreApplication::translate("printersetup::PrinterChoice", "Not reported");
    m_quality.dpiLabel = reported;
}

QString PrinterChoice::status() const
{
    if (!m_selected)
        return QString();
    return m_selected->name == m_defaultPrinterName ? QCoreApplication::translate("printersetup::PrinterChoice", "Default Printer; Ready")
                                                    : QCoreApplication::translate("printersetup::PrinterChoice", "Ready");
}

int PrinterChoice::duplexPicture() const
{
    if (!m_values.duplexSupported)
        return -1;
    // Portrait pages: off one page, long edge side by side, short edge one above the other.
    static constexpr std::array kPortrait{0, 2, 1};
    return m_values.orientation == 2 ? m_duplex + 2 : kPortrait[m_duplex - 1];
}

void PrinterChoice::choosePaper(int entry)
{
    if (entry < 0 || entry >= int(m_paperEntries.size()))
        return;
    m_paperEntry = entry;
    m_values.paperSize = m_paperEntries.at(entry).number;
}

void PrinterChoice::chooseSource(int entry)
{
    if (entry < 0 || entry >= int(m_sourceEntries.size()))
        return;
    m_sourceEntry = entry;
    m_values.paperBin = m_sourceEntries.at(entry).number;
}

void PrinterChoice::chooseResolution(int entry)
{
    if (entry < 0 || entry >= int(m_resolutionEntries.size()))
        return;
    m_resolutionEntry = entry;
    m_values.printQuality = m_resolutionEntries.at(entry).number;
}

void PrinterChoice::chooseQualityLevel(int level)
{
    if (level < 1 || level > 4)
        return;
    m_values.qualityLevel = level;
    m_values.printQuality = -level;
}

void PrinterChoice::setOrientation(int orientation)
{
    if (orientation == 1 || orientation == 2)
        m_values.orientation = orientation;
}

void PrinterChoice::setDuplex(int duplex)
{
    if (duplex >= 1 && duplex <= 3)
        m_duplex = duplex;
}

void PrinterChoice::setCopies(int copies)
{
    m_copies = std::clamp(copies, 1, m_maxCopies);
}

std::optional<QString> PrinterChoice::correctedCopiesText(const QString &text) const
{
    const double value = leadingNumber(text);
    if (value > m_maxCopies)
        return QString::number(m_maxCopies);
    if (value < 1)
        return QStringLiteral("1");
    return std::nullopt;
}

int PrinterChoice::copiesInText(const QString &text)
{
    const double value = leadingNumber(text);
    // Far beyond any printer's maximum; only kept from overflowing.
    return value >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                            : int(std::lround(value));
}

QList<StoredSetting> PrinterChoice::settingsToStore() const
{
    const QString name = m_printerEntry >= 0 && m_printerEntry < int(m_printerEntries.size())
                             ? m_printerEntries.at(m_printerEntry).text
                             : QString();
    const std::optional<QString> duplex =
        duplexOffered() ? std::optional<QString>(QString::number(m_duplex)) : std::nullopt;
    return {
        {keys::PrinterName, name},
        {keys::PrinterBin, QString::number(m_values.paperBin)},
        {keys::PrinterPaper, QString::number(m_values.paperSize)},
        {keys::PrinterOrientation, m_values.orientation == 2 ? QStringLiteral("2") : QStringLiteral("1")},
        {keys::PrinterCopies, QString::number(m_copies)},
        {keys::PrinterPrintQuality, QString::number(m_values.printQuality)},
        {keys::PrinterDuplex, duplex},
        {keys::PrinterColorMode, m_grayscale ? QStringLiteral("1") : QStringLiteral("2")},
    };
}

bool PrinterChoice::store()
{
    bool written = true;
    for (const auto &[key, value] : settingsToStore())
        written &= writePrinterSetting(m_section, key, value, m_file);
    if (written && m_selected)
        setLibraryCurrentPrinter(m_selected->name);
    return written;
}

void PrinterChoice::release()
{
    m_printerEntries.clear();
    m_printerEntry = -1;
    m_sourceEntries.clear();
    m_sourceEntry = -1;
    m_paperEntries.clear();
    m_paperEntry = -1;
    m_resolutionEntries.clear();
    m_resolutionEntry = -1;
    m_selected.reset();
}

} // namespace printersetup
