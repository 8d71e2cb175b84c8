// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "jobdocument/jobdocument.h"

#include <QDate>
#include <QDialog>

#include <array>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace jobwidgets {

// File > Job Details...: the customer, site, date, number and notes the estimate prints. Every
// text is plain text; a box the user leaves as it was keeps its detail exactly as the job had it.
class JobDetailsDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit JobDetailsDialog(const jobdocument::JobDocument::JobDetails &details, QWidget *parent = nullptr);

    // The details as the boxes now stand.
    jobdocument::JobDocument::JobDetails details() const;

private:
    QLineEdit *lineBox(const char *name);
    QPlainTextEdit *linesBox(const char *name, int lines);
    QString boxText(int detail) const;

    jobdocument::JobDocument::JobDetails m_before;
    // What each text box showed when the dialog opened: unchanged, it keeps its detail.
    std::array<QString, jobfiles::JobRecord::DetailCount> m_shown;
    std::array<QWidget *, jobfiles::JobRecord::DetailCount> m_boxes{};
    QCheckBox *m_printDate = nullptr;
    QDateEdit *m_date = nullptr;
    bool m_printDateBefore = false;
    QDate m_dateBefore;
};

// Shows the dialog modal over `parent`; OK stores the details in the job as one undo step.
void editJobDetails(QWidget *parent, jobdocument::JobDocument &document);

} // namespace jobwidgets
