// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "estimator/numbertext.h"

#include <QString>

namespace mixyourown {

// One mixture of the table. The four numbers are the only ones that count; the texts
// are what the table shows for them at the current number of yards.
struct MixtureRow
{
    QString ratioLabel;     // "1 - 2¾ - 4"
    QString yardsText = QStringLiteral("1");
    QString bagsText;       // yards × bags per yard
    QString sandText;       // yards × sand per yard
    QString stoneText;      // yards × stone per yard
    QString waterText;      // bags per yard × water per bag × yards
    QString strength;

    double bagsPerYard = 0;
    double sandPerYard = 0;
    double stonePerYard = 0;
    double waterPerBag = 0;

    // A row as it stands before any rescaling: one yard, quantities in the general form.
    static MixtureRow oneYard(QString label, double bags, double sand, double stone, double water,
                              QString strength,
                              const estimator::numtext::NumberLocale &nl = estimator::numtext::NumberLocale::current())
    {
        MixtureRow row;
        row.ratioLabel = std::move(label);
        row.strength = std::move(strength);
        row.bagsPerYard = bags;
        row.sandPerYard = sand;
        row.stonePerYard = stone;
        row.waterPerBag = water;
        row.bagsText = estimator::numtext::general(bags, nl);
        row.sandText = estimator::numtext::general(sand, nl);
        row.stoneText = estimator::numtext::general(stone, nl);
        row.waterText = estimator::numtext::general(bags * water, nl);
        return row;
    }

    bool sameMixture(double bags, double sand, double stone, double water) const
    {
        // Exact on purpose: the editor's numbers are the decimals it shows, so equal mixtures
        // give equal doubles.
        return bagsPerYard == bags && sandPerYard == sand && stonePerYard == stone && waterPerBag == water;
    }
};

} // namespace mixyourown
