// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

// Every setting the program keeps: section, key and the value read when the key is missing.
namespace settings {

struct Key
{
    QString section;
    QString key;
    QString fallback;
};

inline const Key SplashOnOff{QStringLiteral("Splash"), QStringLiteral("OnOff"), QStringLiteral("0")};
inline const Key TaxPercent{QStringLiteral("Tax"), QStringLiteral("Percent"), QStringLiteral("0")};
inline const Key WastePercent{QStringLiteral("Waste"), QStringLiteral("Percent"), QStringLiteral("5")};
inline const Key TruckMin{QStringLiteral("Truck"), QStringLiteral("Min"), QStringLiteral("3")};
inline const Key TruckMax{QStringLiteral("Truck"), QStringLiteral("Max"), QStringLiteral("9")};
inline const Key CostTruckYard{QStringLiteral("Cost"), QStringLiteral("TruckYard"), QStringLiteral("0")};
inline const Key CostBagForty{QStringLiteral("Cost"), QStringLiteral("BagForty"), QStringLiteral("0")};
inline const Key CostBagSixty{QStringLiteral("Cost"), QStringLiteral("BagSixty"), QStringLiteral("0")};
inline const Key CostBagEighty{QStringLiteral("Cost"), QStringLiteral("BagEighty"), QStringLiteral("0")};
inline const Key CostBagNinty{QStringLiteral("Cost"), QStringLiteral("BagNinty"), QStringLiteral("0")};
inline const Key MeasurementInchesFeet{QStringLiteral("Measurement"), QStringLiteral("InchesFeet"), QStringLiteral("0")};
// Empty until the user chooses a calculator: readers use tools::calculatorCommandFallback(), the
// desktop's own calculator when one is installed. A Windows program name would never start here.
inline const Key CalculatorCommand{QStringLiteral("Calculator"), QStringLiteral("Calc"), QString()};
inline const Key PrintGrid{QStringLiteral("Print"), QStringLiteral("Grid"), QStringLiteral("1")};
inline const Key PrintSize{QStringLiteral("Print"), QStringLiteral("Size"), QStringLiteral("6")};
inline const Key MixRangeValue{QStringLiteral("MYO"), QStringLiteral("RangeValue"), QStringLiteral("0")};
// The maker's web server for the update check: scheme and host, HTTPS unless a scheme is given.
// The address below is a placeholder that the maker replaces with its real server.
inline const Key UpdateServer{QStringLiteral("Update"), QStringLiteral("Server"),
                              QStringLiteral("https://fernhollow.example")};
// "1" lets the start-up look for a newer version in the background; off unless the user turns it on.
inline const Key UpdateAutoCheck{QStringLiteral("Update"), QStringLiteral("AutoCheck"), QStringLiteral("0")};

// What a new job measures in: "US", "Metric", or empty for what the desktop's locale uses.
inline const Key MeasurementUnits{QStringLiteral("Measurement"), QStringLiteral("Units"), QString()};

// The figures of metric jobs, in cubic metres; the bags' keys are metricBagMass() and the like.
inline const QString MetricSection = QStringLiteral("Metric");
inline const Key MetricTruckMin{MetricSection, QStringLiteral("TruckMin"), QStringLiteral("2")};
inline const Key MetricTruckMax{MetricSection, QStringLiteral("TruckMax"), QStringLiteral("7")};
inline const Key MetricTruckCubicMetre{MetricSection, QStringLiteral("TruckCubicMetre"), QStringLiteral("0")};
inline const Key MetricOrderIncrement{MetricSection, QStringLiteral("OrderIncrement"), QStringLiteral("0.25")};
inline const Key MetricShortLoadBelow{MetricSection, QStringLiteral("ShortLoadBelow"), QStringLiteral("0")};

// The four metric bags, `bag` from 0 in the order of the bag figures ("Bag1Mass" to "Bag4Mass"):
// the mass in kg, the cubic metres one bag yields, and its price.
inline constexpr int MetricBags = 4;
Key metricBagMass(int bag);
Key metricBagYield(int bag);
Key metricBagPrice(int bag);

// What the job would cost as ready-mix or mixed on site. The order increment and short-load
// threshold are in cubic yards here; a metric job has its own in section Metric.
inline const Key CostOrderIncrement{QStringLiteral("Cost"), QStringLiteral("OrderIncrement"), QStringLiteral("0.25")};
inline const Key CostShortLoadBelow{QStringLiteral("Cost"), QStringLiteral("ShortLoadBelow"), QStringLiteral("0")};
inline const Key CostDeliveryFee{QStringLiteral("Cost"), QStringLiteral("DeliveryFee"), QStringLiteral("0")};
inline const Key CostShortLoadFee{QStringLiteral("Cost"), QStringLiteral("ShortLoadFee"), QStringLiteral("0")};
inline const Key CostCementBag{QStringLiteral("Cost"), QStringLiteral("CementBag"), QStringLiteral("0")};
inline const Key CostSandYard{QStringLiteral("Cost"), QStringLiteral("SandYard"), QStringLiteral("0")};
inline const Key CostStoneYard{QStringLiteral("Cost"), QStringLiteral("StoneYard"), QStringLiteral("0")};
// The Mix Your Own mixture the job is costed with, by its ratio.
inline const Key CostMixtureLabel{QStringLiteral("MYO"), QStringLiteral("CostMixture"), QStringLiteral("1 - 2 - 3")};
// "1" prints under each row of the estimate how its figures were found.
inline const Key PrintWorking{QStringLiteral("Print"), QStringLiteral("Working"), QStringLiteral("0")};
// The contractor's letterhead on the estimate; Logo is the path of a PNG, JPEG or SVG image.
inline const QString LetterheadSection = QStringLiteral("Letterhead");
inline const Key LetterheadCompany{LetterheadSection, QStringLiteral("Company"), QString()};
inline const Key LetterheadAddress1{LetterheadSection, QStringLiteral("Address1"), QString()};
inline const Key LetterheadAddress2{LetterheadSection, QStringLiteral("Address2"), QString()};
inline const Key LetterheadAddress3{LetterheadSection, QStringLiteral("Address3"), QString()};
inline const Key LetterheadPhone{LetterheadSection, QStringLiteral("Phone"), QString()};
inline const Key LetterheadEmail{LetterheadSection, QStringLiteral("Email"), QString()};
inline const Key LetterheadLogo{LetterheadSection, QStringLiteral("Logo"), QString()};

// The section under which the window placement and the printer choice are kept.
inline const QString ProgramSection = QStringLiteral("Slabrook");

// The main window's placement, kept in the program's section.
inline const Key WindowLeft{ProgramSection, QStringLiteral("WindowLeft"), QString()};
inline const Key WindowTop{ProgramSection, QStringLiteral("WindowTop"), QString()};
inline const Key WindowWidth{ProgramSection, QStringLiteral("WindowWidth"), QString()};
inline const Key WindowHeight{ProgramSection, QStringLiteral("WindowHeight"), QString()};
// "0" puts the main window's costs panel away.
inline const Key ShowCosts{ProgramSection, QStringLiteral("ShowCosts"), QStringLiteral("1")};
inline const Key WindowMaximized{ProgramSection, QStringLiteral("WindowMaximized"), QStringLiteral("0")};

// The fixed keys, for code that walks all of them.
inline const std::array<const Key *, 17> FixedKeys = {
    &SplashOnOff, &TaxPercent, &WastePercent, &TruckMin, &TruckMax, &CostTruckYard,
    &CostBagForty, &CostBagSixty, &CostBagEighty, &CostBagNinty, &MeasurementInchesFeet,
    &CalculatorCommand, &PrintGrid, &PrintSize, &MixRangeValue, &UpdateServer, &UpdateAutoCheck,
};

// The recent-files list: keys "0000" to "0020", a single space for an empty place.
inline constexpr int RecentPlaces = 21;
Key recentFile(int index);

// Whether column `column` (from 1) of the list `listName` ("lsvJS", "lvwMx") is printed:
// the column's number when printed, "0" when not.
Key printColumn(const QString &listName, int column);

} // namespace settings
