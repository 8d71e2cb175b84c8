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

namespace cups = platform::cups;

namespace {

// Sorted as the dialog's lists sort: without regard to case, a new name after its equals.
void insertSorted(QList<ChoiceEntry> &entries, const QString &text, qint32 number)
{
    // The comparator takes the new name first, so upper_bound finds the first entry that sorts
    // strictly after it. Inserting "laser" into ["Ink", "Laser"] therefore places it after
    // "Laser", and entries that compare equal keep the order they were added in.
    const auto after = std::upper_bound(entries.begin(), entries.end(), text,
                                        [](const QString &name, const ChoiceEntry &entry) {
                                            return name.compare(entry.text, Qt::CaseInsensitive) < 0;
                                        });
    entries.insert(after, ChoiceEntry{text, number});
}

// The numbers kept are the queue's codes, which the choose methods copy back into m_codes.
QList<ChoiceEntry> sortedEntries(const QList<cups::CodedChoice> &choices)
{
    QList<ChoiceEntry> entries;
    for (const cups::CodedChoice &choice : choices)
        insertSorted(entries, cutAtNul(choice.name), choice.code);
    return entries;
}

// The leading number of a copies text: digits (and points) up to the first other character.
double leadingNumber(const QString &text)
{
    // Only leading digits and points count, and they are read in the C locale, whatever the user's
    // locale. For example, "3 copies" gives 3 and "2.5x" gives 2.5. "abc" leaves an empty string,
    // and "1.2.3" fails to parse; both give 0.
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

// A linear search by number rather than by position in the sorted list; -1 when no entry carries
// it.
int PrinterChoice::indexOfNumber(const QList<ChoiceEntry> &entries, qint32 number)
{
    for (int i = 0; i < int(entries.size()); ++i) {
        if (entries.at(i).number == number)
            return i;
    }
    return -1;
}

// Reads the stored choice, lists the printers sorted by name and shows the stored printer,
// otherwise the library's current one, otherwise the first in sorted order. False only when there
// is no printer at all; a failed printer query is read as an empty list.
bool PrinterChoice::load(const QString &section, const QString &file)
{
    m_section = section;
    m_file = file;
    StoredChoice stored = readStoredChoice(section, file);
    // The dialog has always read a missing number of copies as one and a missing colour mode as grey.
    if (!stored.copies && !(stored.notNumbers & replaced::Copies))
        stored.copies = 1;
    if (!stored.colorMode && !(stored.notNumbers & replaced::ColorMode))
        stored.colorMode = cups::kMonochrome;
    m_printers = m_service.printers().value_or(QList<Printer>());
    // The default printer is asked for only when there are printers to compare it with.
    m_defaultPrinterName = m_printers.isEmpty() ? QString() : m_service.defaultPrinterName();
    int storedIndex = -1;
    m_printerEntries.clear();
    m_printerEntry = -1;
    for (int i = 0; i < int(m_printers.size()); ++i) {
        const QString &name = m_printers.at(i).name;
        // Each entry's number is the printer's index in m_printers.
        insertSorted(m_printerEntries, name, i);
        // Two printers of one name: the first in the system's list, as a recall finds it.
        if (storedIndex < 0 && !stored.printerName.isEmpty() && name == stored.printerName) {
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
        // A current printer not in the list falls back to entry 0, the first name in sorted order.
        showPrinterAt(found == m_printerEntries.cend() ? 0 : int(found - m_printerEntries.cbegin()));
        return true;
    }
    // Finds the sorted entry whose number is the stored printer's index. If the printer cannot be
    // shown, load still succeeds, leaving m_codes as showPrinterAt cleared or set them.
    if (!showPrinterAt(indexOfNumber(m_printerEntries, storedIndex)))
        return true;
    if (m_caps) {
        m_codes = fitToQueue(stored, *m_caps, m_maxCopies).codes;
    } else {
        // A printer that cannot be asked keeps what was stored; there is nothing to hold it against.
        m_codes.paperBin = stored.paperBin.value_or(m_codes.paperBin);
        m_codes.paperSize = stored.paperSize.value_or(m_codes.paperSize);
        m_codes.colorMode = stored.colorMode.value_or(m_codes.colorMode);
        // Any stored orientation other than 2 is read as portrait (1).
        m_codes.orientation = stored.orientation == 2 ? 2 : 1;
        m_codes.printQuality = stored.printQuality.value_or(m_codes.printQuality);
    }
    return true;
}

// The lists are emptied before the lookup, so a failed lookup leaves no stale entries behind.
// m_printerEntry takes the requested entry even when it is out of range. The printer is found by
// name, so the first of two with the same name wins.
bool PrinterChoice::showPrinterAt(int entry)
{
    m_sourceEntries.clear();
    m_paperEntries.clear();
    m_resolutionEntries.clear();
    m_quality = QualityOffer();
    m_printerEntry = entry;

    const QString chosen = entry >= 0 && entry < int(m_printerEntries.size()) ? m_printerEntries.at(entry).text
                                                                              : QString();
    const auto found = std::find_if(m_printers.cbegin(), m_printers.cend(),
                                    [&chosen](const Printer &p) { return p.name == chosen; });
    if (found == m_printers.cend())
        return false;
    m_selected = *found;
    m_caps = m_service.capabilities(m_selected->name);
    // At least 1, so the later clamp to the range 1 to m_maxCopies always has a valid range.
    m_maxCopies = std::max(1, m_service.maxCopies(m_selected->name));
    const Capabilities caps = m_caps.value_or(Capabilities());
    m_codes = queueDefaults(caps, m_maxCopies);
    m_sourceEntries = sortedEntries(caps.bins);
    m_paperEntries = sortedEntries(caps.papers);
    // Resolutions are listed only when the queue has no quality levels. Each entry's number is the
    // x resolution, which chooseResolution stores as printQuality.
    if (!caps.qualityLevels) {
        for (const cups::Resolution &resolution : caps.resolutions)
            m_resolutionEntries.append({QString::number(resolution.x) + u'x' + QString::number(resolution.y),
                                        resolution.x});
    }
    m_duplexOffered = (caps.defaults.fields & cups::kDuplexField) != 0;
    m_colorOffered = caps.colorDevice;
    offerQuality();
    return true;
}

void PrinterChoice::offerQuality()
{
    const Capabilities caps = m_caps.value_or(Capabilities());
    // Exactly one of three modes is set: quality levels, a resolution list, or one fixed
    // resolution.
    if (caps.qualityLevels) {
        m_quality.levels = true;
    } else if (!caps.resolutions.isEmpty()) {
        m_quality.resolutionList = true;
        m_quality.dpiLabel = true;
    } else {
        m_quality.fixedResolution = true;
        // A queue whose driver names no resolution (the generic PostScript one) reports none.
        const int x = caps.defaults.printQuality;
        const int y = caps.defaults.yResolution;
        // Without capabilities, the defaults come from a default-constructed Capabilities, so
        // nothing counts as reported.
        const bool reported = m_caps && x > 0 && y > 0;
        m_quality.fixedText = reported ? QString::number(x) + u'x' + QString::number(y) : QCoreApplication::translate("printersetup::PrinterChoice", "Not reported");
        m_quality.dpiLabel = reported;
    }
}

void PrinterChoice::selectPrinter(int entry)
{
    // Orientation and copies carry over to the new printer; copies are clamped again to the new
    // printer's maximum. Every other setting takes the new queue's defaults.
    const int orientation = m_codes.orientation;
    const int copies = m_codes.copies;
    if (!showPrinterAt(entry))
        return;
    setOrientation(orientation);
    setCopies(copies);
}

void PrinterChoice::reselectPrinter()
{
    // Shows the same entry again, which resets every setting to the queue's defaults.
    showPrinterAt(m_printerEntry);
}

QString PrinterChoice::status() const
{
    if (!m_selected)
        return QString();
    return m_selected->name == m_defaultPrinterName ? QCoreApplication::translate("printersetup::PrinterChoice", "Default Printer; Ready") : QCoreApplication::translate("printersetup::PrinterChoice", "Ready");
}

QString PrinterChoice::type() const
{
    if (!m_selected)
        return QString();
    return m_selected->makeAndModel.isEmpty() ? QCoreApplication::translate("printersetup::PrinterChoice", "Unknown") : m_selected->makeAndModel;
}

int PrinterChoice::qualityLevel() const
{
    // Quality levels are held as negative codes: a printQuality of -3 returns 3. Any other value
    // returns 0.
    return cups::isQualityLevel(m_codes.printQuality) ? -m_codes.printQuality : 0;
}

int PrinterChoice::duplexPicture() const
{
    if (!m_duplexOffered)
        return -1;
    // Portrait pages: off one page, long edge side by side, short edge one above the other.
    static constexpr std::array kPortrait{0, 2, 1};
    // For landscape, duplex() + 2 maps duplex values 1 to 3 onto pictures 3 to 5. For portrait,
    // the table maps off to 0, long edge to 2 (side by side) and short edge to 1 (one above the
    // other).
    return m_codes.orientation == 2 ? duplex() + 2 : kPortrait[duplex() - 1];
}

void PrinterChoice::choosePaper(int entry)
{
    // Out-of-range entries leave the setting unchanged, as in chooseSource and chooseResolution.
    if (entry >= 0 && entry < int(m_paperEntries.size()))
        m_codes.paperSize = m_paperEntries.at(entry).number;
}

void PrinterChoice::chooseSource(int entry)
{
    if (entry >= 0 && entry < int(m_sourceEntries.size()))
        m_codes.paperBin = m_sourceEntries.at(entry).number;
}

void PrinterChoice::chooseResolution(int entry)
{
    if (entry >= 0 && entry < int(m_resolutionEntries.size()))
        m_codes.printQuality = m_resolutionEntries.at(entry).number;
}

void PrinterChoice::chooseQualityLevel(int level)
{
    // Stored negated, as qualityLevel expects, and only when the queue offers levels.
    if (m_quality.levels && level >= 1 && level <= 4)
        m_codes.printQuality = -level;
}

void PrinterChoice::setOrientation(int orientation)
{
    if (orientation == 1 || orientation == 2)
        m_codes.orientation = orientation;
}

void PrinterChoice::setDuplex(int duplex)
{
    if (m_duplexOffered && duplex >= cups::duplex::Off && duplex <= cups::duplex::ShortEdge)
        m_codes.duplex = duplex;
}

void PrinterChoice::setGrayscale(bool grayscale)
{
    // Grey can always be chosen; colour only on a colour device, and otherwise the call is
    // ignored.
    if (grayscale || m_colorOffered)
        m_codes.colorMode = grayscale ? cups::kMonochrome : cups::kColor;
}

void PrinterChoice::setCopies(int copies)
{
    m_codes.copies = std::clamp(copies, 1, m_maxCopies);
}

std::optional<QString> PrinterChoice::correctedCopiesText(const QString &text) const
{
    // With a maximum of 99, "150" gives "99", and "0" or "" gives "1". "5" returns nullopt,
    // meaning the text can stay.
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
    // No duplex value is stored when the printer does not offer duplex.
    const std::optional<QString> duplex =
        m_duplexOffered ? std::optional<QString>(QString::number(this->duplex())) : std::nullopt;
    return {
        {keys::PrinterName, name},
        {keys::PrinterBin, QString::number(m_codes.paperBin)},
        {keys::PrinterPaper, QString::number(m_codes.paperSize)},
        {keys::PrinterOrientation, m_codes.orientation == 2 ? QStringLiteral("2") : QStringLiteral("1")},
        {keys::PrinterCopies, QString::number(m_codes.copies)},
        {keys::PrinterPrintQuality, QString::number(m_codes.printQuality)},
        {keys::PrinterDuplex, duplex},
        {keys::PrinterColorMode, grayscale() ? QStringLiteral("1") : QStringLiteral("2")},
    };
}

bool PrinterChoice::store()
{
    bool written = true;
    // Using &= rather than stopping at the first failure means every setting is still written
    // after one write fails.
    for (const auto &[key, value] : settingsToStore())
        written &= writePrinterSetting(m_section, key, value, m_file);
    // The library's current printer changes only when every setting was written.
    if (written && m_selected)
        setLibraryCurrentPrinter(m_selected->name);
    return written;
}

// Drops the lists, the selection and the capabilities. m_codes and m_printers are kept.
void PrinterChoice::release()
{
    m_printerEntries.clear();
    m_printerEntry = -1;
    m_sourceEntries.clear();
    m_paperEntries.clear();
    m_resolutionEntries.clear();
    m_selected.reset();
    m_caps.reset();
}

} // namespace printersetup
