// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "estimator/sectioncalculation.h"

#include <QString>
#include <QStringList>

class QTextStream;


namespace app {

struct CommandLine
{
    enum class Action { ShowWindow, Calculate, Summary, Costs, ExportPdf, ExportCsv, Print, Help, Version, Error };
    Action action = Action::ShowWindow;
    estimator::SectionInputs section; // for Calculate
    estimator::UnitSystem units = estimator::UnitSystem::US; // for Calculate: what the section's inputs measure in
    QString jobFile;                  // for ShowWindow, a job file to open; for the job commands, the job
    QString outputFile;               // for the exports
    QString printerName;              // for Print: a named queue instead of the stored choice
    QString error;                    // for Error
};

// Arguments after the program name. The section texts after --calculate are taken as typed,
// so "-2" is a quantity, not an option.
CommandLine parseCommandLine(const QStringList &arguments);

QString usageText();

// Prints the figures, one a line, exactly as the section calculation writes them: eight in US
// units, six in metric units (with the default bag sizes).
void printSectionFigures(const estimator::SectionInputs &section, estimator::UnitSystem units, QTextStream &out);

} // namespace app
