// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace printing {

// The parts of a printer choice that a printer may be unable to carry out.
enum class ChoicePart { Paper, Source, Duplex, Color, Quality, Copies, Orientation };

// The parts whose bits the printer setup library set in a recall's "replaced" field.
QList<ChoicePart> partsReplaced(unsigned replacedBits);
// The part a CUPS job option carries ("sides" is duplex); nullopt for an option of no part.
std::optional<ChoicePart> partOfOption(const QByteArray &name);

// What the user is told when a printer printed without some of the choice; empty for none.
QString notAppliedMessage(const QString &printer, QList<ChoicePart> parts);

} // namespace printing
