#pragma once

#include "estimator/sectioncalculation.h"

#include <QString>
#include <QStringList>

class QTextStream;

namespace settings { class SettingsStore; }

namespace app {

struct CommandLine
{
    enum class Action { ShowWindow, Calculate, Summary, Help, Version, Error };
    Action action = Action::ShowWindow;
    estimator::SectionInputs section; // for Calculate
    QString jobFile;                  // for ShowWindow, a job file to open; for Summary, the job to sum up
    QString error;                    // for Error
};

// Arguments after the program name. The section texts after --calculate are taken as typed,
// so "-2" is a quantity, not an option.
CommandLine parseCommandLine(const QStringList &arguments);

QString usageText();

// Prints the eight figures, one a line, exactly as the section calculation writes them.
void printSectionFigures(const estimator::SectionInputs &section, QTextStream &out);

// Prints the job totals the main window shows after opening `jobFile` with the stored prices,
// tax and truck limits: one line per box, its name, a tab and its text. 0 when the whole file
// was read; 1 when it could not be read (nothing is printed) or was read only in part (the
// figures of what was read are printed); the reason goes to `err`.
int printJobSummary(const QString &jobFile, const settings::SettingsStore &store, QTextStream &out, QTextStream &err);

} // namespace app
