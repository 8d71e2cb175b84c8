// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cupsprintsurface.h"

#include "queueoffer.h"

#include "platform/cups/printercodes.h"
#include "platform/cups/printserver.h"

#include <QBuffer>
#include <QCoreApplication>

namespace printing {

namespace {

// How messages name the printer a job was meant for.
QString printerLabel(const QString &queue)
{
    return QCoreApplication::translate("printing::CupsPrintSurface", "The printer %1").arg(queue);
}

// The server's reason for a job it did not take, with the reason given for a queue that refuses
// jobs ("Destination "X" is not accepting jobs." says nothing of why).
QString refusal(const QString &queue, const QString &serverReason, platform::cups::PrintServer &server)
{
    QString text = QCoreApplication::translate("printing::CupsPrintSurface", "%1 could not take the job: %2")
        .arg(printerLabel(queue), serverReason);
    if (server.problem())
        return text;
    const auto state = server.queueState(queue);
    if (state && !state->acceptingJobs && !state->message.isEmpty() && !serverReason.contains(state->message))
        text += QStringLiteral(" (") + state->message + u')';
    return text;
}

// A queue that is stopped keeps the jobs it accepts: the job is not lost, but will not print
// until someone starts the queue again.
QString stoppedQueueWarning(const QString &queue, platform::cups::PrintServer &server)
{
    const auto state = server.queueState(queue);
    if (!state || !state->stopped)
        return {};
    const QString why = !state->message.isEmpty() ? state->message
        : !state->reasons.isEmpty()               ? state->reasons.join(QStringLiteral(", "))
                                                  : QCoreApplication::translate("printing::CupsPrintSurface", "stopped");
    return QCoreApplication::translate("printing::CupsPrintSurface", "%1 is stopped; the job waits in its queue: %2")
        .arg(printerLabel(queue), why);
}

QMarginsF atLeastDefault(const QMarginsF &margins)
{
    const double d = PageSetup::DefaultMargin;
    return QMarginsF(std::max(d, margins.left()), std::max(d, margins.top()), std::max(d, margins.right()),
                     std::max(d, margins.bottom()));
}

} // namespace

PageSetup pageSetupFor(const CurrentPrinter &printer, platform::cups::PrintServer &server)
{
    PageSetup setup = pageSetupOf(printer);
    if (printer.queueName.isEmpty())
        return setup;
    if (printer.pageSize) {
        if (const auto media = server.media(printer.queueName, printer.pageSize->size(QPageSize::Point))) {
            setup.margins = atLeastDefault(media->margins);
            return setup;
        }
        // The job will not ask for a paper the queue does not list, so the page is laid out on
        // the paper it will print on.
    }
    if (const auto media = server.defaultMedia(printer.queueName)) {
        setup.pageSize = QPageSize(media->points, QPageSize::Point, QString(), QPageSize::FuzzyMatch);
        setup.margins = atLeastDefault(media->margins);
    }
    return setup;
}

namespace {

CurrentPrinter withQueue(CurrentPrinter printer, platform::cups::PrintServer &server)
{
    if (printer.queueName.isEmpty())
        printer.queueName = server.defaultPrinterName().value_or(QString());
    return printer;
}

} // namespace

CupsPrintSurface::CupsPrintSurface(const CurrentPrinter &printer, const QString &jobTitle,
                                   platform::cups::PrintServer &server)
    : PdfSurface(std::make_unique<QBuffer>(), pageSetupFor(withQueue(printer, server), server))
    , m_printer(withQueue(printer, server))
    , m_title(jobTitle)
    , m_server(server)
{
    output().open(QIODevice::WriteOnly);
}

CupsPrintSurface::~CupsPrintSurface() = default;

std::unique_ptr<CupsPrintSurface> openPrinterSurface(const CurrentPrinter &printer, const QString &jobTitle)
{
    auto server = std::make_unique<platform::cups::PrintServer>();
    std::unique_ptr<CupsPrintSurface> surface(new CupsPrintSurface(printer, jobTitle, *server));
    surface->m_ownServer = std::move(server);
    return surface;
}

bool CupsPrintSurface::deliver()
{
    const QByteArray pdf = static_cast<QBuffer &>(output()).data();
    const QString queue = m_printer.queueName;
    m_error.clear();
    if (queue.isEmpty()) {
        m_error = QCoreApplication::translate("printing::CupsPrintSurface",
                                              "The report could not be printed: no printer is set as the default.");
        return false;
    }
    m_warning.clear();
    m_notApplied.clear();

    // As lp does: the queue's saved defaults first, then what this job asks for.
    platform::cups::OptionList chosen;
    if (m_printer.pageSize) {
        if (const QByteArray media = platform::cups::mediaForSize(m_printer.pageSize->size(QPageSize::Point));
            !media.isEmpty())
            chosen.append({QByteArrayLiteral("media"), media});
    }
    chosen.append(m_printer.options);
    const SchedulerOffers scheduler = [this, &queue](const QByteArray &name, const QByteArray &value) {
        return m_server.supports(queue, name, value);
    };
    const auto driver = m_server.capabilities(queue);
    const QueueOffer offer = offeredChoices(chosen, driver, scheduler);
    for (const auto &[name, value] : offer.dropped) {
        if (const auto part = partOfOption(name))
            m_notApplied.append(*part);
    }
    platform::cups::OptionList options = offeredChoices(m_server.savedJobOptions(queue), driver, scheduler).offered;
    for (const auto &option : offer.offered) {
        options.removeIf([&option](const auto &saved) { return saved.first == option.first; });
        options.append(option);
    }
    options.append({"copies", QByteArray::number(qMax(1, m_printer.copies))});
    options.append({"orientation-requested", QByteArray(orientation() == Orientation::Landscape ? "4" : "3")});

    const platform::cups::PrintServer::Job job = m_server.sendPdf(queue, m_title, pdf, options);
    if (job.id <= 0) {
        m_error = refusal(queue, job.refusal, m_server);
        return false;
    }
    m_jobId = job.id;
    m_warning = stoppedQueueWarning(queue, m_server);
    return true;
}

void CupsPrintSurface::discard()
{
    static_cast<QBuffer &>(output()).buffer().clear(); // nothing was sent yet
}

} // namespace printing
