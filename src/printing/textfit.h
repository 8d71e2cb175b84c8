// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace printing {

// The width of a text as it will print, in whatever unit the room is given in.
using TextWidth = std::function<double(const QString &text)>;

// The text's start and "..." within `room`: the longest start that fits. A text that fits is
// returned as it is.
QString cutToWidth(const QString &text, double room, const TextWidth &width);

// The text on one line: line breaks, tabs and other control characters become spaces.
QString oneLine(const QString &text);

// The text in lines no wider than `room`: its own line breaks are kept, lines break between
// words, and a word wider than the room is cut with "...".
QStringList wrapToWidth(const QString &text, double room, const TextWidth &width);

} // namespace printing
