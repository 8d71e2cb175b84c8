// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cupsprintsurface.h"

#include "queueoffer.h"

#include "platform/cups/cupsprinters.h"

#include <QCoreApplication>
#include <QBuffer>

#include <cups/cups.h>

namespace printing {

namespace {

// CUPS sizes and margins are in hundredths of a millimetre.
constexpr double HundredthsMmPerInch = 2540.0;

// The named queue, or the default destination when the name is empty; null when not found.
struct Destination
{
    cups_dest_t *dest = nullptr;
    cups_dinfo_t *info = nullptr;

    explicit Destination(const QString &queue)
    {
        const QByteArray name = queue.toUtf8();
        dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.isEmpty() ? nullptr : name.constData(), nullptr);
        if (dest)
            info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    }
    ~Destination()
    {
        cupsFreeDestInfo(info);
        cupsFreeDests(dest ? 1 : 0, dest);
    }
    Destination(const Destination &) = delete;
    Destination &operator=(const Destination &) = delete;
};

QMarginsF marginsOf(const cups_size_t &size)
{
    return QMarginsF(size.left / HundredthsMmPerInch, size.top / HundredthsMmPerInch,
                     size.right / HundredthsMmPerInch, size.bottom / HundredthsMmPerInch);
}

int hundredthsMm(double millimetres)
{
    return int(millimetres * 100 + 0.5);
}

// Destinations carry the queue's own description among their options; a job takes only settings.
bool isPrinterDescription(const char *name)
{
    const QByteArrayView option(name);
    return option.startsWith("printer-") || option.startsWith("marker-") || option == "device-uri";
}

// How messages name the printer a job was meant for.
QString printerLabel(const QString &queue)
{
    return queue.isEmpty() ? QCoreApplication::translate("printing::CupsPrintSurface", "The system's default printer") : QCoreApplication::translate("printing::CupsPrintSurface", "The printer %1")
        .arg(queue);
}

// The server's reason for a job it did not take, with the reason given for a queue that refuses
// jobs ("Destination "X" is not accepting jobs." says nothing of why).
QString refusal(const QString &queue, const QString &serverReason)
{
    QString text = QCoreApplication::translate("printing::CupsPrintSurface", "%1 could not take the job: %2")
        .arg(printerLabel(queue), serverReason);
    if (queue.isEmpty())
        return text;
    const auto state = platform::cups::queueState(queue);
    if (state && !state->acceptingJobs && !state->message.isEmpty() && !serverReason.contains(state->message))
        text += QStringLiteral(" (") + state->message + u')';
    return text;
}

// A queue that is stopped keeps the jobs it accepts: the job is not lost, but will not print
// until someone starts the queue again.
QString stoppedQueueWarning(const QString &queue)
{
    const auto state = platform::cups::queueState(queue);
    if (!state || !state->stopped)
        return {};
    const QString why = !state->message.isEmpty() ? state->message
        : !state->reasons.isEmpty()               ? state->reasons.join(QStringLiteral(", "))
                                                  : QCoreApplication::translate("printing::CupsPrintSurface", "stopped");
    return QCoreApplication::translate("printing::CupsPrintSurface", "%1 is stopped; the job waits in its queue: %2")
        .arg(printerLabel(queue), why);
}

} // namespace

PageSetup pageSetupFor(const CurrentPrinter &printer)
{
    PageSetup setup;
    setup.orientation = printer.orientation == QPageLayout::Landscape ? PrintSurface::Orientation::Landscape
                                                                      : PrintSurface::Orientation::Portrait;
    if (printer.pageSize)
        setup.pageSize = *printer.pageSize;

    const Destination destination(printer.queueName);
    if (!destination.info)
        return setup;
    cups_size_t size{};
    if (printer.pageSize) {
        const QSizeF mm = printer.pageSize->size(QPageSize::Millimeter);
        if (cupsGetDestMediaBySize(CUPS_HTTP_DEFAULT, destination.dest, destination.info, hundredthsMm(mm.width()),
                                   hundredthsMm(mm.height()), CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
            setup.margins = marginsOf(size);
            return setup;
        }
        // The job will not ask for a paper the queue does not list, so the page is laid out on
        // the paper it will print on.
    }
    if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, destination.dest, destination.info,
                                       CUPS_MEDIA_FLAGS_DEFAULT, &size)
               && size.width > 0 && size.length > 0) {
        setup.pageSize = QPageSize(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter,
                                   QString(), QPageSize::FuzzyMatch);
        setup.margins = marginsOf(size);
    }
    return setup;
}

CupsPrintSurface::CupsPrintSurface(const CurrentPrinter &printer, const QString &jobTitle)
    : PdfSurface(std::make_unique<QBuffer>(), pageSetupFor(printer)), m_printer(printer), m_title(jobTitle)
{
    output().open(QIODevice::WriteOnly);
}

bool CupsPrintSurface::deliver()
{
    const QByteArray pdf = static_cast<QBuffer &>(output()).data();
    m_error.clear();
    m_warning.clear();
    const Destination destination(m_printer.queueName);
    if (!destination.dest) {
        m_error = refusal(m_printer.queueName, QString::fromUtf8(cupsLastErrorString()));
        return false;
    }
    const QString queue = QString::fromUtf8(destination.dest->name);

    // As lp does: the queue's saved defaults first, then what this job asks for.
    platform::cups::OptionList wanted;
    for (int i = 0; i < destination.dest->num_options; ++i) {
        const cups_option_t &option = destination.dest->options[i];
        if (!isPrinterDescription(option.name))
            wanted.append({QByteArray(option.name), QByteArray(option.value)});
    }
    if (m_printer.pageSize) {
        const QSizeF mm = m_printer.pageSize->size(QPageSize::Millimeter);
        if (pwg_media_t *media = pwgMediaForSize(hundredthsMm(mm.width()), hundredthsMm(mm.height())))
            wanted.append({QByteArrayLiteral("media"), QByteArray(media->pwg)});
    }
    wanted.append(m_printer.options);
    // A choice the queue cannot carry out is left out of the job without a word: the printer setup
    // dialog already shows what the queue offers, and a stored choice may be for another printer.
    const SchedulerOffers scheduler = [&destination](const QByteArray &name, const QByteArray &value) {
        return !destination.info
            || cupsCheckDestSupported(CUPS_HTTP_DEFAULT, destination.dest, destination.info, name.constData(),
                                      value.constData());
    };
    cups_option_t *options = nullptr;
    int count = 0;
    for (const auto &[name, value] : offeredChoices(wanted, platform::cups::queueCapabilities(queue), scheduler))
        count = cupsAddOption(name.constData(), value.constData(), count, &options);
    count = cupsAddIntegerOption("copies", qMax(1, m_printer.copies), count, &options);
    count = cupsAddIntegerOption("orientation-requested",
                                 orientation() == Orientation::Landscape ? IPP_ORIENT_LANDSCAPE : IPP_ORIENT_PORTRAIT,
                                 count, &options);

    const QByteArray title = m_title.toUtf8();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, destination.dest->name, title.constData(), count, options);
    bool sent = false;
    if (job > 0
        && cupsStartDocument(CUPS_HTTP_DEFAULT, destination.dest->name, job, title.constData(), CUPS_FORMAT_PDF, 1)
            == HTTP_STATUS_CONTINUE) {
        const bool written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), size_t(pdf.size()))
            == HTTP_STATUS_CONTINUE;
        sent = cupsFinishDocument(CUPS_HTTP_DEFAULT, destination.dest->name) <= IPP_STATUS_OK_EVENTS_COMPLETE
            && written;
    }
    cupsFreeOptions(count, options);
    if (!sent) {
        const QString serverReason = QString::fromUtf8(cupsLastErrorString());
        if (job > 0)
            cupsCancelJob2(CUPS_HTTP_DEFAULT, destination.dest->name, job, 0);
        m_error = refusal(queue, serverReason);
        return false;
    }
    m_jobId = job;
    m_warning = stoppedQueueWarning(queue);
    return true;
}

void CupsPrintSurface::discard()
{
    static_cast<QBuffer &>(output()).buffer().clear(); // nothing was sent yet
}

std::unique_ptr<CupsPrintSurface> openPrinterSurface(const CurrentPrinter &printer, const QString &jobTitle)
{
    return std::make_unique<CupsPrintSurface>(printer, jobTitle);
}

} // namespace printing
