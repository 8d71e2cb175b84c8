// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QTextStream;

namespace settings { class SettingsStore; }

// The commands that read a job file without a window. Each opens the job as the window does,
// with the stored prices, tax and truck limits, says what went wrong on `err` and returns the
// program's exit code: 0 when it worked, 1 when the job could not be read whole or the output
// could not be made.
namespace app {

// The job totals the main window shows: one line per box, its name, a tab and its text. A job
// read only in part prints the figures of what was read.
int printJobSummary(const QString &jobFile, const settings::SettingsStore &store, QTextStream &out, QTextStream &err);

// What the job costs three ways, with the stored prices, fees and mixture: four lines of
// tab-separated fields (bags, readymix, mixyourown, cheapest). A job read only in part prints
// the costs of what was read.
int printJobCosts(const QString &jobFile, const settings::SettingsStore &store, QTextStream &out, QTextStream &err);

int exportJobCsv(const QString &jobFile, const QString &csvFile, const settings::SettingsStore &store, QTextStream &err);

// The estimate report as File > Export PDF writes it: the stored print options, the stored
// printer choice's paper and orientation (known without asking the print service, which is not
// asked), and the job list's column widths at its default size. Needs a QGuiApplication for the fonts.
int exportJobPdf(const QString &jobFile, const QString &pdfFile, const settings::SettingsStore &store, QTextStream &err);

// Prints the estimate report on the stored printer choice, or on the queue `printerName` when
// one is given (with the stored choice's settings only when it names that queue), else on the
// default printer. A job read only in part is not printed. No print service, no printer, a
// stored printer that is gone, an unknown printer, or a job the print server refuses gives a
// message and exit code 1; what the printer could not do of the stored choice, a line on `err`.
int printJob(const QString &jobFile, const QString &printerName, const settings::SettingsStore &store, QTextStream &err);

} // namespace app
