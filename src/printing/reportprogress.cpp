// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reportprogress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressDialog>

#include <algorithm>

namespace printing {

namespace {

// How often the windows get to repaint and the Cancel button to be heard.
constexpr qint64 EventsEveryMs = 50;
constexpr int ShownAfterMs = 500;
constexpr int Steps = 1000;

} // namespace

ReportProgress::ReportProgress(QWidget *owner, const QString &label)
    : m_dialog(std::make_unique<QProgressDialog>(owner))
{
    m_dialog->setObjectName(QStringLiteral("reportProgress"));
    m_dialog->setWindowTitle(label);
    // The label names the job's file, which may hold anything.
    auto *text = new QLabel(label);
    text->setTextFormat(Qt::PlainText);
    m_dialog->setLabel(text);
    m_dialog->setCancelButtonText(QCoreApplication::translate("printing::ReportProgress", "Cancel"));
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(ShownAfterMs);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setRange(0, Steps);
    // A report done within the first turn never hands the event loop a turn.
    m_sinceEvents.start();
}

ReportProgress::~ReportProgress() = default;

PrintSurface::Progress ReportProgress::progress()
{
    return [this](qint64 done, qint64 total) { return update(done, total); };
}

bool ReportProgress::wasCancelled() const
{
    return m_dialog->wasCanceled();
}

bool ReportProgress::update(qint64 done, qint64 total)
{
    if (m_sinceEvents.elapsed() < EventsEveryMs)
        return !m_dialog->wasCanceled();
    m_sinceEvents.start();
    const int value = total > 0 ? int(std::clamp<qint64>(done * Steps / total, 0, Steps)) : 0;
    m_dialog->setValue(value); // shows the dialog once the report looks to take a while
    // Until the dialog shows, typing and clicks wait: they would reach the windows behind it.
    QCoreApplication::processEvents(m_dialog->isVisible() ? QEventLoop::AllEvents
                                                          : QEventLoop::ExcludeUserInputEvents);
    return !m_dialog->wasCanceled();
}

} // namespace printing
