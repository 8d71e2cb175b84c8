// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobdetailsdialog.h"

#include "jobdocument/estimatedate.h"
#include "jobfiles/jobrecords.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace jobwidgets {
namespace {

using Detail = jobfiles::JobRecord::Detail;

// A box of several lines takes no more than a detail holds: what goes past it is taken back
// from where it was typed or pasted.
void limitLength(QPlainTextEdit *box)
{
    // Each change checks the length against the detail's limit. characterCount() counts the
    // closing paragraph separator, hence the -1. The excess is cut from just before the cursor,
    // which is where the text was typed or pasted. For example, three characters too many with the
    // cursor at 8 removes positions 5 to 8. Removing them fires textChanged again, and the excess
    // is then zero, so the handler stops.
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] {
        const int excess = box->document()->characterCount() - 1 - jobfiles::records::DetailLength;
        if (excess <= 0)
            return;
        QTextCursor cursor = box->textCursor();
        // When the cursor sits fewer than `excess` characters from the start, there is not enough
        // text before it to cut, so the excess comes off the end of the box instead.
        const int end = cursor.position() >= excess ? cursor.position() : box->document()->characterCount() - 1;
        cursor.setPosition(end - excess);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
}

QLabel *noteLabel(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1StringView(name));
    // Plain text, so a note that quotes the job's own text (the kept date) is never read as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// The date box shows four-digit years whatever the locale's short form has.
QString dateFormat(const QLocale &locale)
{
    // A short form such as "M/d/yy" becomes "M/d/yyyy". A format that already has "yyyy", or no
    // year at all, is left as it is.
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1StringView("yyyy")))
        format.replace(QLatin1StringView("yy"), QLatin1StringView("yyyy"));
    return format;
}

} // namespace

JobDetailsDialog::JobDetailsDialog(const jobdocument::JobDocument::JobDetails &details, QWidget *parent)
    : QDialog(parent), m_before(details)
{
    setObjectName(QStringLiteral("frmJobDetails"));
    setWindowTitle(tr("Job Details"));

    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    const auto addRow = [form](const QString &caption, const char *name, QWidget *field, QWidget *buddy) {
        auto *label = new QLabel(caption);
        label->setObjectName(QLatin1StringView(name));
        label->setBuddy(buddy);
        form->addRow(label, field);
    };
    QLineEdit *name = lineBox("txtCustomerName");
    addRow(tr("Customer &name:"), "lblCustomerName", name, name);
    QPlainTextEdit *address = linesBox("txtCustomerAddress", 3);
    addRow(tr("Customer &address:"), "lblCustomerAddress", address, address);
    QLineEdit *site = lineBox("txtSite");
    addRow(tr("Job &site:"), "lblSite", site, site);

    m_printDate = new QCheckBox(tr("Print this date"), this);
    m_printDate->setObjectName(QStringLiteral("chkEstimateDate"));
    m_date = new QDateEdit(this);
    m_date->setObjectName(QStringLiteral("dteEstimateDate"));
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(dateFormat(locale()));
    const QDate stored = jobdocument::estimateDate(details[Detail::Date]);
    // A stored date is shown only when it parses and the date box can hold it. Otherwise the check
    // box starts cleared and the box shows today. Both starting values are kept so details() can
    // tell whether the user touched the date.
    const bool shown = stored.isValid() && stored >= m_date->minimumDate() && stored <= m_date->maximumDate();
    m_printDateBefore = shown;
    m_dateBefore = shown ? stored : QDate::currentDate();
    m_printDate->setChecked(m_printDateBefore);
    m_date->setDate(m_dateBefore);
    m_date->setEnabled(m_printDateBefore);
    connect(m_printDate, &QCheckBox::toggled, m_date, &QWidget::setEnabled);
    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(m_printDate);
    dateRow->addWidget(m_date, 1);
    auto *dateColumn = new QVBoxLayout;
    dateColumn->addLayout(dateRow);
    dateColumn->addWidget(
        noteLabel(tr("Without a date, the report prints the day it is printed."), "lblEstimateDateHint", this));
    // A non-empty date that could not be shown is quoted to the user. details() writes the date
    // only when the check box or the date changed, so leaving both alone keeps that text.
    if (!details[Detail::Date].isEmpty() && !shown) {
        dateColumn->addWidget(noteLabel(tr("The job gives its date as \"%1\", which is no date this window can show. "
                                           "It is kept unless you set a date here.")
                                            .arg(details[Detail::Date]),
                                        "lblEstimateDateKept", this));
    }
    auto *dateLabel = new QLabel(tr("Estimate &date:"));
    dateLabel->setObjectName(QStringLiteral("lblEstimateDate"));
    // The mnemonic takes focus to the check box, the control that decides whether a date is
    // printed at all.
    dateLabel->setBuddy(m_printDate);
    form->addRow(dateLabel, dateColumn);

    QLineEdit *number = lineBox("txtEstimateNumber");
    addRow(tr("Estimate n&umber:"), "lblEstimateNumber", number, number);
    QPlainTextEdit *notes = linesBox("txtNotes", 5);
    addRow(tr("N&otes and terms:"), "lblNotes", notes, notes);

    // Position i holds the box for detail i. The date's slot is null because the check box and
    // date box stand for it, so the loops below and details() skip it.
    m_boxes = {name, address, site, nullptr, number, notes};
    for (int detail = 0; detail < Detail::DetailCount; ++detail) {
        if (auto *line = qobject_cast<QLineEdit *>(m_boxes[std::size_t(detail)]))
            line->setText(details[std::size_t(detail)]);
        else if (auto *lines = qobject_cast<QPlainTextEdit *>(m_boxes[std::size_t(detail)]))
            lines->setPlainText(details[std::size_t(detail)]);
        // Recorded from the box after filling it, not from the detail itself. A line box with a
        // maximum length may show less than the job holds. Comparing against what was shown keeps
        // an untouched detail whole.
        m_shown[std::size_t(detail)] = boxText(detail);
    }

    const QString quoteNote = tr("Texts are kept as typed, except that a double quote \" is kept as ” "
                                 "(the job file cannot hold \").");
    for (QWidget *box : m_boxes) {
        if (box)
            box->setToolTip(quoteNote);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form, 1);
    layout->addWidget(noteLabel(quoteNote, "lblQuoteNote", this));
    layout->addWidget(buttons);
    name->setFocus();
}

QLineEdit *JobDetailsDialog::lineBox(const char *name)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(QLatin1StringView(name));
    box->setMaxLength(jobfiles::records::DetailLength);
    // About 48 average characters wide, so a typical name or site fits without scrolling.
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 48);
    return box;
}

QPlainTextEdit *JobDetailsDialog::linesBox(const char *name, int lines)
{
    auto *box = new QPlainTextEdit(this);
    box->setObjectName(QLatin1StringView(name));
    // Tab leaves the box instead of typing a tab character, so the form stays keyboard-navigable.
    box->setTabChangesFocus(true);
    const QMargins margins = box->contentsMargins();
    // The height is the requested number of lines, plus the text document's margin above and
    // below, plus the widget's own top and bottom margins.
    box->setMinimumHeight(box->fontMetrics().lineSpacing() * lines + int(2 * box->document()->documentMargin())
                          + margins.top() + margins.bottom());
    // Only the notes grow with the dialog; an address keeps its few lines.
    if (lines <= 3)
        box->setMaximumHeight(box->minimumHeight());
    limitLength(box);
    return box;
}

QString JobDetailsDialog::boxText(int detail) const
{
    QWidget *box = m_boxes[std::size_t(detail)];
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    if (auto *lines = qobject_cast<QPlainTextEdit *>(box))
        return lines->toPlainText();
    return {};
}

jobdocument::JobDocument::JobDetails JobDetailsDialog::details() const
{
    // Starting from the details as they came means the date and any box the user left alone keep
    // their exact text. Only a box whose text differs from what it first showed overwrites its
    // detail.
    jobdocument::JobDocument::JobDetails details = m_before;
    for (int detail = 0; detail < Detail::DetailCount; ++detail) {
        const auto i = std::size_t(detail);
        if (m_boxes[i] && boxText(detail) != m_shown[i])
            details[i] = boxText(detail);
    }
    // An unchecked box stores an empty date, so the report prints the day it is printed. A checked
    // box stores the chosen date in the job's form.
    if (m_printDate->isChecked() != m_printDateBefore || m_date->date() != m_dateBefore)
        details[Detail::Date] = m_printDate->isChecked() ? jobdocument::estimateDateDetail(m_date->date()) : QString();
    return details;
}

void editJobDetails(QWidget *parent, jobdocument::JobDocument &document)
{
    JobDetailsDialog dialog(document.details(), parent);
    // Cancel, or closing the window, leaves the job untouched.
    if (dialog.exec() == QDialog::Accepted)
        document.setDetails(dialog.details());
}

} // namespace jobwidgets
