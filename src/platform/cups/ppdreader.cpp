// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ppdreader.h"

#include "cupslibrary.h"
#include "printercodes.h"

#include <QFile>

#include <cstring>
#include <memory>

namespace platform::cups {
namespace {

// Holds the loaded library so that the file is closed through the same function table that opened
// it.
struct PpdCloser
{
    const CupsLibrary *cups;
    void operator()(ppd_file_t *ppd) const { cups->ppdClose(ppd); }
};
using PpdFile = std::unique_ptr<ppd_file_t, PpdCloser>;

QString text(const char *value)
{
    return QString::fromUtf8(value);
}

// Each choice's keyword, its display text (the keyword when the text is empty) and, when
// ppdPageSize knows the choice as a size, its width and length in points. The list is empty when
// the PPD lacks the option.
QList<CodedChoice> choicesOf(const CupsLibrary &cups, ppd_file_t *ppd, const char *optionKeyword)
{
    QList<CodedChoice> result;
    ppd_option_t *option = cups.ppdFindOption(ppd, optionKeyword);
    if (!option)
        return result;
    for (int i = 0; i < option->num_choices; ++i) {
        const ppd_choice_t &choice = option->choices[i];
        CodedChoice entry;
        entry.keyword = QByteArray(choice.choice);
        entry.name = text(choice.text[0] ? choice.text : choice.choice);
        if (const ppd_size_t *size = cups.ppdPageSize(ppd, choice.choice))
            entry.points = QSizeF(size->width, size->length);
        result.append(entry);
    }
    return result;
}

// Empty when the option does not exist or has no marked choice.
QByteArray markedKeyword(const CupsLibrary &cups, ppd_file_t *ppd, const char *optionKeyword)
{
    const ppd_choice_t *choice = cups.ppdFindMarkedChoice(ppd, optionKeyword);
    return choice ? QByteArray(choice->choice) : QByteArray();
}

// 0 for an empty or unlisted keyword, which is the DeviceMode value for a printer with no such
// choice; the codes must already be assigned.
int codeOf(const QList<CodedChoice> &choices, const QByteArray &keyword)
{
    for (const CodedChoice &choice : choices) {
        if (choice.keyword == keyword)
            return choice.code;
    }
    return 0;
}

bool hasOption(const OptionList &options, QByteArrayView name)
{
    for (const auto &entry : options) {
        if (entry.first == name)
            return true;
    }
    return false;
}

// Only the first entry with the name counts, and an absent option reads as empty.
QByteArray optionValue(const OptionList &options, QByteArrayView name)
{
    for (const auto &[key, value] : options) {
        if (key == name)
            return value;
    }
    return {};
}

void readResolutions(const CupsLibrary &cups, ppd_file_t *ppd, Capabilities &caps)
{
    if (ppd_option_t *option = cups.ppdFindOption(ppd, "Resolution")) {
        for (int i = 0; i < option->num_choices; ++i) {
            if (const auto dpi = parseResolution(option->choices[i].choice))
                caps.resolutions.append({dpi->first, dpi->second, QByteArray(option->choices[i].choice)});
        }
    }
    // The marked choice comes first; without one, the PPD's DefaultResolution attribute is used.
    // The x dots per inch go into printQuality and the y dots into yResolution.
    QByteArray current = markedKeyword(cups, ppd, "Resolution");
    if (current.isEmpty()) {
        if (const ppd_attr_t *attr = cups.ppdFindAttr(ppd, "DefaultResolution", nullptr))
            current = QByteArray(attr->value);
    }
    if (const auto dpi = parseResolution(current)) {
        caps.defaults.printQuality = dpi->first;
        caps.defaults.yResolution = dpi->second;
    }
    // A printer that offers quality levels reports its level rather than its resolution.
    if (const ppd_option_t *levels = cups.ppdFindOption(ppd, "cupsPrintQuality")) {
        // The search stops at the first choice that is a recognised level.
        for (int i = 0; i < levels->num_choices && !caps.qualityLevels; ++i)
            caps.qualityLevels = qualityCodeForPpdChoice(levels->choices[i].choice) != 0;
    }
    // A marked level replaces the dots-per-inch value stored above, since printQuality holds one
    // or the other.
    if (const int level = qualityCodeForPpdChoice(markedKeyword(cups, ppd, "cupsPrintQuality")))
        caps.defaults.printQuality = level;
}

void readColor(const CupsLibrary &cups, ppd_file_t *ppd, const OptionList &options, Capabilities &caps)
{
    // The user's settings are applied in this order: the device flag, then a grey ColorModel
    // choice, then the print-color-mode option, each later one winning. A colour device with
    // ColorModel "Gray" and print-color-mode "color" ends at 2.
    caps.colorDevice = ppd->color_device != 0;
    caps.defaults.color = caps.colorDevice ? 2 : 1;
    if (!caps.colorDevice)
        return;
    const QByteArray model = markedKeyword(cups, ppd, "ColorModel");
    if (!model.isEmpty() && isGrayColorModel(model))
        caps.defaults.color = 1;
    const QByteArray mode = optionValue(options, "print-color-mode");
    if (mode == "monochrome")
        caps.defaults.color = 1;
    else if (mode == "color")
        caps.defaults.color = 2;
}

void readDuplex(const CupsLibrary &cups, ppd_file_t *ppd, Capabilities &caps)
{
    const ppd_option_t *option = cups.ppdFindOption(ppd, "Duplex");
    // An option with fewer than two choices cannot switch between one and two sides.
    if (!option || option->num_choices < 2)
        return;
    // A duplexer the queue's installable options say is not fitted is no duplex unit: the
    // scheduler refuses two-sided jobs for it too.
    bool twoSided = false;
    for (int i = 0; i < option->num_choices && !twoSided; ++i) {
        const char *choice = option->choices[i].choice;
        twoSided = duplexCodeForPpdChoice(choice) > 1 && !cups.ppdInstallableConflict(ppd, "Duplex", choice);
    }
    if (!twoSided)
        return;
    caps.defaults.fields |= kDuplexField;
    // With no marked choice the keyword is empty, which gives 1, one-sided.
    caps.defaults.duplex = duplexCodeForPpdChoice(markedKeyword(cups, ppd, "Duplex"));
}

void readOrientationAndCopies(const OptionList &options, Capabilities &caps)
{
    const QByteArray orientation = optionValue(options, "orientation-requested");
    // IPP orientation-requested 4 is landscape and 5 reverse landscape; both count as landscape
    // here, as does a bare "landscape" option.
    if (orientation == "4" || orientation == "5" || hasOption(options, "landscape"))
        caps.defaults.orientation = 2;
    bool ok = false;
    const int copies = optionValue(options, "copies").toInt(&ok);
    // Only a positive whole number replaces the default of 1 copy.
    if (ok && copies > 0)
        caps.defaults.copies = copies;
}

QList<PpdOption> listOptions(const CupsLibrary &cups, ppd_file_t *ppd)
{
    QList<PpdOption> result;
    // The options come in the order ppdFirstOption and ppdNextOption give them, and each one's
    // current is the choice left marked after the defaults and the user's options were applied.
    for (ppd_option_t *option = cups.ppdFirstOption(ppd); option; option = cups.ppdNextOption(ppd)) {
        if (!strcmp(option->keyword, "PageRegion"))
            continue; // follows PageSize; never chosen on its own
        PpdOption entry;
        entry.keyword = QByteArray(option->keyword);
        entry.text = text(option->text[0] ? option->text : option->keyword);
        for (int i = 0; i < option->num_choices; ++i) {
            const ppd_choice_t &choice = option->choices[i];
            entry.choices.append({QByteArray(choice.choice), text(choice.text[0] ? choice.text : choice.choice)});
            if (choice.marked)
                entry.current = QByteArray(choice.choice);
        }
        result.append(entry);
    }
    return result;
}

} // namespace

std::optional<Capabilities> readPpdCapabilities(const QString &ppdPath, const OptionList &options)
{
    const CupsLibrary *library = cupsLibrary();
    if (!library)
        return std::nullopt;
    const CupsLibrary &cups = *library;
    PpdFile ppd(cups.ppdOpenFile(QFile::encodeName(ppdPath).constData()), PpdCloser{library});
    if (!ppd)
        return std::nullopt;
    // The PPD defaults are marked first and the user's options over them, so every markedKeyword
    // lookup below sees the user's choice where there is one.
    cups.ppdMarkDefaults(ppd.get());
    if (!options.isEmpty()) {
        cups_option_t *list = nullptr;
        int count = 0;
        for (const auto &[name, value] : options)
            count = cups.cupsAddOption(name.constData(), value.constData(), count, &list);
        cups.cupsMarkOptions(ppd.get(), count, list);
        cups.cupsFreeOptions(count, list);
    }

    Capabilities caps;
    caps.papers = choicesOf(cups, ppd.get(), "PageSize");
    // Codes must be assigned before the defaults are looked up, since codeOf reads them.
    assignPaperCodes(caps.papers);
    caps.bins = choicesOf(cups, ppd.get(), "InputSlot");
    assignBinCodes(caps.bins);
    caps.defaults.paperSize = codeOf(caps.papers, markedKeyword(cups, ppd.get(), "PageSize"));
    caps.defaults.defaultSource = codeOf(caps.bins, markedKeyword(cups, ppd.get(), "InputSlot"));
    readResolutions(cups, ppd.get(), caps);
    readColor(cups, ppd.get(), options, caps);
    readDuplex(cups, ppd.get(), caps);
    readOrientationAndCopies(options, caps);
    caps.options = listOptions(cups, ppd.get());
    return caps;
}

} // namespace platform::cups
