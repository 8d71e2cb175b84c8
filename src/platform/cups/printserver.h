// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "capabilities.h"

#include <QMarginsF>
#include <QStringList>

#include <memory>
#include <optional>

// The printing service as programs see it: the installed printers in a stable order, the
// default printer, what each printer can do, and jobs sent to it.
namespace platform::cups {

struct Printer
{
    QString name;
    QString port;         // where the printer is, its device address without any user name or password
    QString makeAndModel; // as the print service describes the printer; empty when it does not
};

// What a queue is doing, as the scheduler reports it.
struct QueueState
{
    bool stopped = false; // stopped queues keep the jobs they accept until started again
    bool acceptingJobs = true;
    QString message;     // the reason given for a stop or a refusal, or the printer's last message
    QStringList reasons; // state keywords ("paused", "media-empty-error"...), "none" left out
};

// Why the print service gave no answer.
struct ServiceProblem
{
    enum class Kind {
        None,
        NotRunning, // nothing takes connections where the service should be
        Silent,     // it took the connection and did not answer within the deadline
        Failed,     // the connection broke off
    };
    Kind kind = Kind::None;
    QString server; // the service as the user would look for it: a socket's path, or a host name
    QString reason; // the system's words for a connection that broke off

    explicit operator bool() const { return kind != Kind::None; }
    // A sentence for the user that names the service and what went wrong; empty for None.
    QString message() const;
};

// How long one question may go unanswered before the print service counts as silent.
inline constexpr int kAnswerDeadlineMs = 5000;

// One conversation with the print service that libcups is set to (CUPS_SERVER, client.conf, or
// cupsSetServer on the calling thread). Every question has a deadline of kAnswerDeadlineMs; while
// it waits, the calling thread's windows keep painting (user input waits until the answer). After
// the first question the service could not answer, every later one fails at once with the same
// problem, so one silent service costs one deadline. Nothing here changes a printer, but for
// the user's saved options and the jobs sent.
class PrintServer
{
public:
    PrintServer();
    ~PrintServer();
    PrintServer(const PrintServer &) = delete;
    PrintServer &operator=(const PrintServer &) = delete;

    // The queues in the scheduler's order (by name); nullopt when the service gave no answer.
    std::optional<QList<Printer>> printers();
    // nullopt when the scheduler does not know the queue, or gave no answer (see problem()).
    std::optional<QueueState> queueState(const QString &queue);
    // The system's default printer, as the user's own default overrides it; empty when there is
    // none; nullopt when the service gave no answer.
    std::optional<QString> defaultPrinterName();
    // The queue's capabilities read from its PPD with the user's saved options applied; nullopt
    // when the queue is unknown, has no PPD or the service gave no answer.
    std::optional<Capabilities> capabilities(const QString &queue);
    // The most copies the queue accepts in one job; 0 when it cannot be asked.
    int maxCopies(const QString &queue);
    // Replaces the user's saved options for the queue; true when they were written.
    bool saveUserOptions(const QString &queue, const OptionList &options);

    // A paper as the queue knows it: its size in points and the unprintable edges in inches.
    struct Media
    {
        QSizeF points;
        QMarginsF margins;
    };
    // The queue's paper of this size, to within its own tolerance; nullopt when it lists none.
    std::optional<Media> media(const QString &queue, const QSizeF &points);
    // The paper the queue prints on unless told otherwise.
    std::optional<Media> defaultMedia(const QString &queue);
    // Whether the scheduler accepts this value of an IPP job attribute for the queue ("sides",
    // "two-sided-long-edge"); true when it cannot tell.
    bool supports(const QString &queue, const QByteArray &name, const QByteArray &value);
    // The job options the user or the administrator saved as the queue's defaults, as lp sends them.
    OptionList savedJobOptions(const QString &queue);

    // A PDF document sent to the queue as one job; the job's id, or 0 with the service's reason.
    struct Job
    {
        int id = 0;
        QString refusal;
    };
    Job sendPdf(const QString &queue, const QString &title, const QByteArray &pdf, const OptionList &options);

    // Why the last question went unanswered; None while the service answers.
    const ServiceProblem &problem() const;

private:
    struct Conversation;
    std::unique_ptr<Conversation> d;
};

// The user's saved options for the queue (lpoptions), without the scheduler's own attributes.
OptionList userOptions(const QString &queue);

// A device address with any user name and password taken out.
QString addressWithoutSecrets(const QString &deviceUri);

} // namespace platform::cups
