// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <limits>
#include <optional>

// Where and how the library keeps a caller's printer choice.
namespace printersetup {

namespace keys {
inline const QString PrinterName = QStringLiteral("Printer_Name");
inline const QString PrinterBin = QStringLiteral("Printer_Bin");
inline const QString PrinterPaper = QStringLiteral("Printer_Paper");
inline const QString PrinterOrientation = QStringLiteral("Printer_Orientation");
inline const QString PrinterCopies = QStringLiteral("Printer_Copies");
inline const QString PrinterPrintQuality = QStringLiteral("Printer_PrintQuality");
inline const QString PrinterColorMode = QStringLiteral("Printer_ColorMode");
inline const QString PrinterDuplex = QStringLiteral("Printer_Duplex");
} // namespace keys

inline const QString kDefaultSection = QStringLiteral("default_section");
inline const QString kDefaultFileName = QStringLiteral("printing.ini");

struct SettingsTarget
{
    QString section;
    QString file;
};

// An empty section becomes "default_section", an empty file printing.ini in the base folder.
SettingsTarget settingsTarget(const QString &section, const QString &file, const QString &baseFolder);

// The stored value cut at its first NUL; `fallback` when the file or the key is missing.
QString readPrinterSetting(const QString &section, const QString &key, const QString &fallback,
                           const QString &file);
// Writes the value; a missing value (nullopt, not an empty text) removes the key.
bool writePrinterSetting(const QString &section, const QString &key, const std::optional<QString> &value,
                         const QString &file);

// A stored number converted to an integer in [min, max], rounding halves to even as the
// settings' original readers did ("2.5" gives 2); nullopt for a text that is not a number
// or does not fit.
std::optional<qint64> toInteger(const QString &text, qint64 min, qint64 max);

template<typename Int>
bool readInteger(const QString &text, Int &out)
{
    const auto value = toInteger(text, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
    if (value)
        out = Int(*value);
    return value.has_value();
}

// The text before its first NUL; a text without one, trimmed.
QString cutAtNul(const QString &text);

} // namespace printersetup
