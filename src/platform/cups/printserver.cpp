// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printserver.h"

#include "cupslibrary.h"
#include "ppdreader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <cstring>
#include <initializer_list>
#include <thread>

#include <unistd.h>

namespace platform::cups {
namespace {

// CUPS media sizes and margins are in hundredths of a millimetre.
constexpr double HundredthsMmPerInch = 2540.0;
constexpr double HundredthsMmPerPoint = HundredthsMmPerInch / 72.0;
// How often a wait stops to let the windows paint.
constexpr double PaintIntervalSeconds = 0.1;

// Frees IPP messages through the loaded library, so every IppMessage must carry the library it
// came from.
struct IppDeleter
{
    const CupsLibrary *cups;
    void operator()(ipp_t *ipp) const { cups->ippDelete(ipp); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDeleter>;

// Lets the calling thread's windows paint; user input waits for the answer, so nothing the
// user does can start a second print in the middle of the first.
void letWindowsPaint()
{
    // Events are handled only on the application's own thread, and for at most 50 ms each time. A
    // helper thread paints nothing.
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && app->thread() == QThread::currentThread())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
}

QByteArray queueName(const QString &queue)
{
    return queue.toUtf8();
}

// Hundredths of a millimetre divided by 2540 give inches, so the margins come back in inches.
QMarginsF marginsOf(const cups_size_t &size)
{
    return QMarginsF(size.left / HundredthsMmPerInch, size.top / HundredthsMmPerInch,
                     size.right / HundredthsMmPerInch, size.bottom / HundredthsMmPerInch);
}

// Destinations carry the queue's own description among their options; a job takes only settings.
bool isPrinterDescription(const char *name)
{
    // Filters out options such as "printer-info", "marker-levels" and "device-uri".
    const QByteArrayView option(name);
    return option.startsWith("printer-") || option.startsWith("marker-") || option == "device-uri";
}

// Without the library nobody can say where the service is: the server named in the environment,
// or the host the library would fall back on.
QByteArray serverWithoutLibrary()
{
    const QByteArray named = qgetenv("CUPS_SERVER");
    return named.isEmpty() ? QByteArrayLiteral("localhost") : named;
}

} // namespace

// Only Failed carries a reason. The other kinds name just the server.
QString ServiceProblem::message() const
{
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::NotRunning:
        return QCoreApplication::translate("platform::cups", "The print service at %1 is not running.").arg(server);
    case Kind::Silent:
        return QCoreApplication::translate("platform::cups", "The print service at %1 did not answer.").arg(server);
    case Kind::Failed:
        return QCoreApplication::translate("platform::cups", "The connection to the print service at %1 broke off: %2")
            .arg(server, reason);
    }
    return {};
}

// Holds one connection to the print service for a PrintServer. Each question calls ask() before it
// is sent and answered() after it, and problem is sticky: once set, every later ask() fails, so
// one failure ends the whole conversation. It also caches the destinations it looked up.
struct PrintServer::Conversation
{
    const CupsLibrary *cups = cupsLibrary(); // nullptr: no service can be reached
    // Read on the calling thread, whose setting it is.
    QByteArray host = cups ? QByteArray(cups->cupsServer()) : serverWithoutLibrary();
    // The port is read from the library setting, and is 0 when there is no library.
    int port = cups ? cups->ippPort() : 0;
    http_encryption_t encryption = cups ? cups->cupsEncryption() : HTTP_ENCRYPTION_IF_REQUESTED;
    http_t *http = nullptr;
    // Set before the first connect, so that a failed connection is tried only once.
    bool connectTried = false;
    ServiceProblem problem;
    // Renewed by each ask(). keepWaiting checks it while a reply is awaited.
    QDeadlineTimer deadline;
    // Set by keepWaiting when the deadline ran out. answered() turns it into a Silent problem.
    bool expired = false;

    struct Destination
    {
        cups_dest_t *dest = nullptr;
        cups_dinfo_t *info = nullptr;
    };
    // Keyed by queue name exactly as given. A queue that turned out to be unknown is cached too,
    // as a pair of nulls.
    QHash<QString, Destination> destinations;

    // Frees every cached destination, with its details, and then closes the connection.
    ~Conversation()
    {
        for (const Destination &destination : std::as_const(destinations)) {
            cups->cupsFreeDestInfo(destination.info);
            cups->cupsFreeDests(destination.dest ? 1 : 0, destination.dest);
        }
        if (http)
            cups->httpClose(http);
    }

    QString serverName() const { return QString::fromUtf8(host); }

    // The library calls this every PaintIntervalSeconds while it waits for data. Returning 1 keeps
    // waiting and 0 gives up, after marking the question as expired.
    static int keepWaiting(http_t *, void *data)
    {
        auto *self = static_cast<Conversation *>(data);
        letWindowsPaint();
        if (!self->deadline.hasExpired())
            return 1;
        self->expired = true;
        return 0;
    }

    // Connects in a helper thread, so that a name to look up or a host that never answers the
    // connection holds the windows back no more than an unanswered question does.
    void connect()
    {
        connectTried = true;
        if (!cups) {
            problem = {ServiceProblem::Kind::NotRunning, serverName(), {}};
            return;
        }
        // Written on the helper thread and polled here. The connection itself is read only after
        // join.
        std::atomic<bool> done = false;
        int cancel = 0;
        http_t *connection = nullptr;
        std::thread connecting([&] {
            connection = cups->httpConnect2(host.constData(), port, nullptr, AF_UNSPEC, encryption, 1,
                                            kAnswerDeadlineMs, &cancel);
            done = true;
        });
        // Polls every 10 ms, letting the windows paint, for as long as the connection attempt may
        // take.
        const QDeadlineTimer connectDeadline(kAnswerDeadlineMs);
        while (!done && !connectDeadline.hasExpired()) {
            letWindowsPaint();
            QThread::msleep(10);
        }
        // Asks httpConnect2 to give up. join below still waits until it returns.
        if (!done)
            cancel = 1; // httpConnect2 looks at it between its attempts
        connecting.join();
        if (!connection) {
            problem = {ServiceProblem::Kind::NotRunning, serverName(), {}};
            return;
        }
        http = connection;
        // From here on every wait on this connection goes through keepWaiting, which gives the
        // windows time to paint and enforces the deadline.
        cups->httpSetTimeout(http, PaintIntervalSeconds, &Conversation::keepWaiting, this);
    }

    // Ready for the next question, with a deadline of its own; false when the service already
    // failed to answer.
    bool ask()
    {
        if (problem)
            return false;
        if (!connectTried)
            connect();
        // Checked again because connect() may just have set a problem.
        if (problem)
            return false;
        deadline = QDeadlineTimer(kAnswerDeadlineMs);
        expired = false;
        return true;
    }

    // Whether the question was answered; when not, the problem is kept for every later question.
    bool answered(bool gotReply)
    {
        // Expiry comes first: an abandoned wait counts as silence even when some reply arrived.
        if (expired) {
            problem = {ServiceProblem::Kind::Silent, serverName(), {}};
            return false;
        }
        // A missing reply with no HTTP error is treated as a plain "no", such as an unknown queue,
        // and leaves the conversation usable.
        if (!gotReply && cups->httpError(http) != 0) {
            const QString reason = QString::fromLocal8Bit(strerror(cups->httpError(http)));
            problem = {ServiceProblem::Kind::Failed, serverName(), reason};
            return false;
        }
        return true;
    }

    // One IPP request; nullptr when it went unanswered.
    IppMessage request(ipp_t *message)
    {
        // The message always passes to this call. It is deleted here when no question can be
        // asked. Otherwise cupsDoRequest takes it.
        if (!ask()) {
            cups->ippDelete(message);
            return nullptr;
        }
        IppMessage response(cups->cupsDoRequest(http, message, "/"), IppDeleter{cups});
        if (!answered(response != nullptr))
            return nullptr;
        return response;
    }

    IppMessage printerAttributes(const QString &queue, std::initializer_list<const char *> attributes)
    {
        if (!ask())
            return nullptr;
        // The URI names localhost with the queue's resource, whatever server the connection goes
        // to.
        char uri[HTTP_MAX_URI];
        const QByteArray resource = "/printers/" + queueName(queue);
        cups->httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                              resource.constData());
        ipp_t *message = cups->ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        cups->ippAddString(message, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        cups->ippAddStrings(message, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                            int(attributes.size()), nullptr, attributes.begin());
        IppMessage response = request(message);
        // IPP status codes above successful-ok-events-complete are errors. They give nullptr but
        // leave problem unset.
        if (response && cups->ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE)
            response.reset();
        return response;
    }

    // The queue as a destination with its details; both null when it is unknown or unanswered.
    Destination destination(const QString &queue)
    {
        // Cached destinations skip the round trip, including the cached nulls of unknown queues.
        const auto known = destinations.constFind(queue);
        if (known != destinations.cend())
            return *known;
        Destination found;
        if (ask()) {
            found.dest = cups->cupsGetNamedDest(http, queueName(queue).constData(), nullptr);
            // Details are asked for only when the destination exists and the first answer left no
            // problem.
            if (answered(found.dest != nullptr) && found.dest && ask()) {
                found.info = cups->cupsCopyDestInfo(http, found.dest);
                answered(found.info != nullptr);
            }
        }
        // After a failure nothing is cached, and the destination is freed, so that the caller gets
        // nulls.
        if (problem) {
            if (found.dest)
                cups->cupsFreeDests(1, found.dest);
            return {};
        }
        // Cached even when both are null, which marks the queue as unknown.
        destinations.insert(queue, found);
        return found;
    }
};

PrintServer::PrintServer()
    : d(std::make_unique<Conversation>())
{
}

PrintServer::~PrintServer() = default;

const ServiceProblem &PrintServer::problem() const
{
    return d->problem;
}

// nullopt means the service failed. An empty list means it has no queues.
std::optional<QList<Printer>> PrintServer::printers()
{
    if (!d->ask())
        return std::nullopt;
    const CupsLibrary &cups = *d->cups;
    ipp_t *message = cups.ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    static const char *const attributes[] = {"printer-name", "device-uri", "printer-make-and-model"};
    cups.ippAddStrings(message, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                       int(std::size(attributes)), nullptr, attributes);
    const IppMessage response = d->request(message);
    if (!response)
        return std::nullopt;
    QList<Printer> printers;
    const ipp_status_t status = cups.ippGetStatusCode(response.get());
    // This is the scheduler's answer for an empty list.
    if (status == IPP_STATUS_ERROR_NOT_FOUND)
        return printers; // the scheduler answers an empty list this way
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE) {
        d->problem = {ServiceProblem::Kind::Failed, d->serverName(), QString::fromUtf8(cups.cupsLastErrorString())};
        return std::nullopt;
    }

    Printer current;
    // Each printer's attributes form one group. A group is kept only if it named a printer, and
    // the next group starts empty.
    auto flush = [&] {
        if (!current.name.isEmpty())
            printers.append(current);
        current = {};
    };
    ipp_t *answer = response.get();
    for (ipp_attribute_t *attr = cups.ippFirstAttribute(answer); attr; attr = cups.ippNextAttribute(answer)) {
        const char *name = cups.ippGetName(attr);
        // A nameless attribute separates two groups, so it ends the printer gathered so far.
        if (!name || cups.ippGetGroupTag(attr) != IPP_TAG_PRINTER) {
            flush();
            continue;
        }
        const QString value = QString::fromUtf8(cups.ippGetString(attr, 0, nullptr));
        // Unknown printer attributes are ignored. device-uri is kept without its user info.
        if (!strcmp(name, "printer-name"))
            current.name = value;
        else if (!strcmp(name, "device-uri"))
            current.port = addressWithoutSecrets(value);
        else if (!strcmp(name, "printer-make-and-model"))
            current.makeAndModel = value.trimmed();
    }
    flush();
    return printers;
}

std::optional<QueueState> PrintServer::queueState(const QString &queue)
{
    if (queue.isEmpty())
        return std::nullopt;
    // Any failure, including an IPP error status, gives nullopt. A missing attribute leaves the
    // QueueState default.
    const IppMessage response = d->printerAttributes(
        queue, {"printer-state", "printer-is-accepting-jobs", "printer-state-message", "printer-state-reasons"});
    if (!response)
        return std::nullopt;
    const CupsLibrary &cups = *d->cups;
    QueueState state;
    if (ipp_attribute_t *attr = cups.ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM))
        state.stopped = cups.ippGetInteger(attr, 0) == IPP_PSTATE_STOPPED;
    if (ipp_attribute_t *attr = cups.ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        state.acceptingJobs = cups.ippGetBoolean(attr, 0);
    // IPP_TAG_ZERO accepts the attribute whatever its value type.
    if (ipp_attribute_t *attr = cups.ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_ZERO))
        state.message = QString::fromUtf8(cups.ippGetString(attr, 0, nullptr)).trimmed();
    if (ipp_attribute_t *attr = cups.ippFindAttribute(response.get(), "printer-state-reasons", IPP_TAG_ZERO)) {
        for (int i = 0; i < cups.ippGetCount(attr); ++i) {
            const QString reason = QString::fromUtf8(cups.ippGetString(attr, i, nullptr));
            // The reason "none" is dropped, so an idle queue has an empty list.
            if (reason != u"none")
                state.reasons.append(reason);
        }
    }
    return state;
}

// nullopt means the service failed to answer. An empty string means it has no default destination.
std::optional<QString> PrintServer::defaultPrinterName()
{
    if (!d->ask())
        return std::nullopt;
    const CupsLibrary &cups = *d->cups;
    cups_dest_t *dest = cups.cupsGetNamedDest(d->http, nullptr, nullptr);
    if (!d->answered(dest != nullptr)) {
        cups.cupsFreeDests(dest ? 1 : 0, dest);
        return std::nullopt;
    }
    // The service answered but has no default destination.
    if (!dest)
        return QString();
    const QString name = QString::fromUtf8(dest->name);
    cups.cupsFreeDests(1, dest);
    return name;
}

std::optional<Capabilities> PrintServer::capabilities(const QString &queue)
{
    if (queue.isEmpty() || !d->ask())
        return std::nullopt;
    // With an empty path, the library writes the PPD to a temporary file and puts its name here.
    char path[1024] = "";
    time_t modified = 0;
    const http_status_t status =
        d->cups->cupsGetPPD3(d->http, queueName(queue).constData(), &modified, path, sizeof path);
    const bool gotPpd = status == HTTP_STATUS_OK;
    // A queue without a PPD (NOT_FOUND) is a valid answer that still gives nullopt. Any file that
    // was written is removed.
    if (!d->answered(gotPpd || status == HTTP_STATUS_NOT_FOUND) || !gotPpd) {
        if (path[0])
            unlink(path);
        return std::nullopt;
    }
    // The user's saved options (see userOptions) are marked over the PPD defaults.
    auto capabilities = readPpdCapabilities(QFile::decodeName(path), userOptions(queue));
    unlink(path);
    return capabilities;
}

// 0 when the limit is unknown: no answer, no attribute, or an upper bound that is not positive.
int PrintServer::maxCopies(const QString &queue)
{
    const IppMessage response = d->printerAttributes(queue, {"copies-supported"});
    if (!response)
        return 0;
    const CupsLibrary &cups = *d->cups;
    ipp_attribute_t *attr = cups.ippFindAttribute(response.get(), "copies-supported", IPP_TAG_RANGE);
    if (!attr)
        return 0;
    int upper = 0;
    cups.ippGetRange(attr, 0, &upper);
    return upper > 0 ? upper : 0;
}

// Adds the options to the queue's destination, replacing any of the same name, and writes the
// whole destination list back. The result is false when the queue is not listed or the service
// fails.
bool PrintServer::saveUserOptions(const QString &queue, const OptionList &options)
{
    if (!d->ask())
        return false;
    const CupsLibrary &cups = *d->cups;
    cups_dest_t *dests = nullptr;
    const int count = cups.cupsGetDests2(d->http, &dests);
    // An empty list with no HTTP error counts as answered. cupsGetDest then finds nothing, and the
    // result is false.
    if (!d->answered(count > 0)) {
        cups.cupsFreeDests(count, dests);
        return false;
    }
    bool saved = false;
    if (cups_dest_t *dest = cups.cupsGetDest(queueName(queue).constData(), nullptr, count, dests)) {
        for (const auto &[name, value] : options)
            dest->num_options =
                cups.cupsAddOption(name.constData(), value.constData(), dest->num_options, &dest->options);
        // answered(true) is called only to catch a deadline that ran out during the write.
        saved = d->ask() && cups.cupsSetDests2(d->http, count, dests) == 0 && d->answered(true);
    }
    cups.cupsFreeDests(count, dests);
    return saved;
}

// The nearest media the queue reports for a size in points. The size comes back in points and the
// margins in inches.
std::optional<PrintServer::Media> PrintServer::media(const QString &queue, const QSizeF &points)
{
    const Conversation::Destination destination = d->destination(queue);
    if (!destination.info || points.isEmpty() || !d->ask())
        return std::nullopt;
    cups_size_t size{};
    // The + 0.5 rounds the positive sizes to the nearest hundredth of a millimetre.
    const bool found = d->cups->cupsGetDestMediaBySize(d->http, destination.dest, destination.info,
                                                       int(points.width() * HundredthsMmPerPoint + 0.5),
                                                       int(points.height() * HundredthsMmPerPoint + 0.5),
                                                       CUPS_MEDIA_FLAGS_DEFAULT, &size);
    if (!d->answered(true) || !found)
        return std::nullopt;
    return Media{QSizeF(size.width, size.length) / HundredthsMmPerPoint, marginsOf(size)};
}

std::optional<PrintServer::Media> PrintServer::defaultMedia(const QString &queue)
{
    const Conversation::Destination destination = d->destination(queue);
    if (!destination.info || !d->ask())
        return std::nullopt;
    cups_size_t size{};
    const bool found = d->cups->cupsGetDestMediaDefault(d->http, destination.dest, destination.info,
                                                        CUPS_MEDIA_FLAGS_DEFAULT, &size);
    // A default of zero size is treated as none.
    if (!d->answered(true) || !found || size.width <= 0 || size.length <= 0)
        return std::nullopt;
    return Media{QSizeF(size.width, size.length) / HundredthsMmPerPoint, marginsOf(size)};
}

bool PrintServer::supports(const QString &queue, const QByteArray &name, const QByteArray &value)
{
    const Conversation::Destination destination = d->destination(queue);
    // A queue with no details (unknown or unanswered) is assumed to support anything.
    return !destination.info
        || d->cups->cupsCheckDestSupported(d->http, destination.dest, destination.info, name.constData(),
                                           value.constData());
}

OptionList PrintServer::savedJobOptions(const QString &queue)
{
    OptionList options;
    const Conversation::Destination destination = d->destination(queue);
    if (!destination.dest)
        return options;
    for (int i = 0; i < destination.dest->num_options; ++i) {
        const cups_option_t &option = destination.dest->options[i];
        // Only job settings pass. The queue's own description options are left out.
        if (!isPrinterDescription(option.name))
            options.append({QByteArray(option.name), QByteArray(option.value)});
    }
    return options;
}

PrintServer::Job PrintServer::sendPdf(const QString &queue, const QString &title, const QByteArray &pdf,
                                      const OptionList &options)
{
    // The buffer serves the data in memory to the streaming overload.
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    return sendPdf(queue, title, buffer, options);
}

PrintServer::Job PrintServer::sendPdf(const QString &queue, const QString &title, QIODevice &pdf,
                                      const OptionList &options)
{
    Job job;
    // A queue that is not there is named as such; creating a job on it would only say that a
    // file was not found.
    if (!d->printerAttributes(queue, {"printer-state"})) {
        // Gives the service problem when there is one, otherwise the library's last error for the
        // queue.
        job.refusal = d->problem ? d->problem.message() : QString::fromUtf8(d->cups->cupsLastErrorString());
        return job;
    }
    const CupsLibrary &cups = *d->cups;
    const QByteArray name = queueName(queue);
    const QByteArray jobTitle = title.toUtf8();
    cups_option_t *list = nullptr;
    int count = 0;
    for (const auto &[option, value] : options)
        count = cups.cupsAddOption(option.constData(), value.constData(), count, &list);

    bool sent = false;
    if (d->ask()) {
        // The options travel with the job's creation. A job id of 0 or below means it was refused.
        job.id = cups.cupsCreateJob(d->http, name.constData(), jobTitle.constData(), count, list);
        if (d->answered(true) && job.id > 0 && d->ask()) {
            const bool started = cups.cupsStartDocument(d->http, name.constData(), job.id, jobTitle.constData(),
                                                        CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
            // A slow line may take longer than one deadline for a long document: each piece that
            // goes out starts the deadline again, so only silence ends the job.
            constexpr qint64 piece = 64 * 1024;
            // Writing goes on only after the document was started within its deadline.
            bool written = started && d->answered(true);
            QByteArray buffer(piece, Qt::Uninitialized);
            while (written) {
                // Reads the document in 64 KiB pieces, each sent with a fresh deadline from ask().
                const qint64 read = pdf.read(buffer.data(), piece);
                if (read <= 0) {
                    // A read of 0 at the end means the document is complete. A read error, or 0
                    // before the end, is a failure.
                    written = read == 0 && pdf.atEnd(); // a file that cannot be read is no document
                    break;
                }
                written = d->ask()
                    && cups.cupsWriteRequestData(d->http, buffer.constData(), size_t(read)) == HTTP_STATUS_CONTINUE
                    && d->answered(true);
            }
            // A started document is always finished, even after a failed write. The job counts as
            // sent only when the writing also succeeded.
            if (started && d->ask()) {
                const ipp_status_t finished = cups.cupsFinishDocument(d->http, name.constData());
                sent = d->answered(true) && finished <= IPP_STATUS_OK_EVENTS_COMPLETE && written;
            }
        }
    }
    // The options are freed once the job is created or given up.
    cups.cupsFreeOptions(count, list);
    if (!sent) {
        job.refusal = d->problem ? d->problem.message() : QString::fromUtf8(cups.cupsLastErrorString());
        // A job that was created but not completed is cancelled. This is done only while the
        // service still answers.
        if (job.id > 0 && !d->problem && d->ask()) {
            cups.cupsCancelJob2(d->http, name.constData(), job.id, 0);
            d->answered(true);
        }
        // A refused job never reports an id.
        job.id = 0;
    }
    return job;
}

// Reads the lpoptions files directly. A later file, or a later line within a file, overrides an
// option from an earlier one. Without the library the result is empty.
OptionList userOptions(const QString &queue)
{
    const CupsLibrary *cups = cupsLibrary();
    if (!cups)
        return {};
    // The merged destination list also carries the scheduler's own attributes, some of them only
    // guesses (a colour printer may claim monochrome), so the user's files are read directly:
    // the system-wide one first, then the user's own, as lpoptions layers them.
    const QString serverRoot = qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups"));
    // The system file comes first, so the user's own file, read second, wins.
    QStringList files{serverRoot + QStringLiteral("/lpoptions")};
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        files.append(home + QStringLiteral("/.cups/lpoptions"));

    OptionList result;
    const QByteArray wanted = queueName(queue);
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            const qsizetype nameStart = line.indexOf(' ');
            // Only "Dest" and "Default" lines are used, and the queue name is the second word.
            if (nameStart < 0 || !(line.startsWith("Dest ") || line.startsWith("Default ")))
                continue;
            const qsizetype nameEnd = line.indexOf(' ', nameStart + 1);
            const QByteArray name = line.mid(nameStart + 1, nameEnd < 0 ? -1 : nameEnd - nameStart - 1);
            // The name is compared without regard to case, and a line without options is skipped.
            if (name.compare(wanted, Qt::CaseInsensitive) != 0 || nameEnd < 0)
                continue; // another queue, an instance ("name/instance"), or no options
            cups_option_t *options = nullptr;
            const int count = cups->cupsParseOptions(line.mid(nameEnd + 1).constData(), 0, &options);
            for (int i = 0; i < count; ++i) {
                const QByteArray key(options[i].name);
                // An earlier value of the same option is removed, so each option appears once and
                // keeps the last value read.
                result.removeIf([&key](const auto &entry) { return entry.first == key; });
                result.append({key, QByteArray(options[i].value)});
            }
            cups->cupsFreeOptions(count, options);
        }
    }
    return result;
}

// Removes any user name and password from a device URI. A URI that is not valid, or has no user
// info, is returned unchanged.
QString addressWithoutSecrets(const QString &deviceUri)
{
    QUrl url(deviceUri, QUrl::StrictMode);
    if (!url.isValid() || url.userInfo().isEmpty())
        return deviceUri;
    url.setUserInfo({});
    return url.toString();
}

} // namespace platform::cups
