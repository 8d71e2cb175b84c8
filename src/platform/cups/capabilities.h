// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSizeF>
#include <QString>

namespace platform::cups {

// One choice of a printer option (a paper size, a paper source) with the device-mode code
// programs store for it, its PPD keyword and the name shown to the user.
struct CodedChoice
{
    int code = 0;
    QByteArray keyword;
    QString name;
    QSizeF points; // paper sizes only: width and length in points
};

struct Resolution
{
    int x = 0;
    int y = 0;
    QByteArray keyword; // the Resolution choice that selects it
};

inline constexpr quint32 kDuplexField = 0x1000;

// The fields of a printer's device-mode record that programs store and pass on.
struct DeviceMode
{
    int orientation = 1; // 1 portrait, 2 landscape
    int color = 1;       // 1 monochrome, 2 colour
    int copies = 1;
    int defaultSource = 0; // 0: the printer has no source choice
    int paperSize = 0;     // 0: the printer has no paper choice
    int printQuality = 0;  // -1 draft, -2 low, -3 medium, -4 high, or dots per inch
    int yResolution = 0;
    quint32 fields = 0; // kDuplexField when the printer has a duplex unit
    int duplex = 1;     // 1 simplex, 2 long edge (vertical), 3 short edge (horizontal)
};

// One PPD option as a properties window lists it.
struct PpdOption
{
    QByteArray keyword;
    QString text;
    QList<QPair<QByteArray, QString>> choices; // keyword, text
    QByteArray current;                        // keyword of the marked choice
};

// What a queue's PPD says about the printer, with the user's saved options applied.
struct Capabilities
{
    QList<CodedChoice> papers;
    QList<CodedChoice> bins;
    QList<Resolution> resolutions; // empty for a printer with one fixed resolution
    bool qualityLevels = false;    // the driver offers draft, normal and high quality
    DeviceMode defaults;
    bool colorDevice = false;
    QList<PpdOption> options;
};

using OptionList = QList<QPair<QByteArray, QByteArray>>;

} // namespace platform::cups
