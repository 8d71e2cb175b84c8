// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cupsprinters.h"

#include "ppdreader.h"

#include <QFile>
#include <QUrl>

#include <cups/cups.h>
#include <cups/ppd.h>

#include <cstring>
#include <initializer_list>
#include <memory>

#include <unistd.h>

// cupsGetPPD3 is marked deprecated with the rest of the PPD interface; it is still how a
// queue's PPD is fetched.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace platform::cups {
namespace {

// Frees each IPP response through ippDelete, so every early return in the functions below releases
// it.
struct IppDeleter
{
    void operator()(ipp_t *ipp) const { ippDelete(ipp); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDeleter>;

// Owns the destination array from cupsGetDests2 and frees it once on scope exit; copying is
// deleted so two owners never free the same array.
struct DestList
{
    cups_dest_t *dests = nullptr;
    int count = 0;
    DestList() { count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests); }
    ~DestList() { cupsFreeDests(count, dests); }
    DestList(const DestList &) = delete;
    DestList &operator=(const DestList &) = delete;
};

// The UTF-8 bytes of the queue name, the form in which names are passed to the print library and
// compared with lpoptions lines.
QByteArray queueName(const QString &queue)
{
    return queue.toUtf8();
}

// Sends Get-Printer-Attributes for one queue, asking only for the given attributes; the result is
// null when no answer came or the status is not a success.
IppMessage printerAttributes(const QString &queue, std::initializer_list<const char *> attributes)
{
    char uri[HTTP_MAX_URI];
    // HTTP_URI_CODING_ALL percent-encodes the queue name, so a name with spaces or other reserved
    // characters still forms a valid printer-uri.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     queueName(queue).constData());
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(attributes.size()),
                  nullptr, attributes.begin());
    IppMessage response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    // Status codes up to IPP_STATUS_OK_EVENTS_COMPLETE are the IPP successful ones; anything above
    // is an error and is dropped, so callers only test for null.
    if (response && ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        response.reset();
    return response;
}

} // namespace

// CUPS-Get-Printers answers with one flat attribute list for all queues, each queue's
// printer-group attributes being separated from the next by an attribute without a name or outside
// the printer group.
std::optional<QList<Printer>> installedPrinters()
{
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    static const char *const attributes[] = {"printer-name", "device-uri"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(attributes)), nullptr, attributes);
    IppMessage response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    if (!response)
        return std::nullopt;
    QList<Printer> printers;
    const ipp_status_t status = ippGetStatusCode(response.get());
    if (status == IPP_STATUS_ERROR_NOT_FOUND)
        return printers; // the scheduler answers an empty list this way
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE)
        return std::nullopt;

    Printer current;
    // Stores the printer gathered so far if it got a name, then starts a fresh one. For
    // printer-name A, device-uri X, a separator, then printer-name B, this yields A with port X
    // and B with an empty port.
    auto flush = [&] {
        if (!current.name.isEmpty())
            printers.append(current);
        current = {};
    };
    for (ipp_attribute_t *attr = ippFirstAttribute(response.get()); attr;
         attr = ippNextAttribute(response.get())) {
        const char *name = ippGetName(attr);
        // A separator, or an attribute of another group, closes the current printer.
        if (!name || ippGetGroupTag(attr) != IPP_TAG_PRINTER) {
            flush();
            continue;
        }
        if (!strcmp(name, "printer-name"))
            current.name = QString::fromUtf8(ippGetString(attr, 0, nullptr));
        else if (!strcmp(name, "device-uri"))
            current.port = addressWithoutSecrets(QString::fromUtf8(ippGetString(attr, 0, nullptr)));
    }
    // The last printer has no separator after it, so it is stored here.
    flush();
    return printers;
}

std::optional<QueueState> queueState(const QString &queue)
{
    if (queue.isEmpty())
        return std::nullopt;
    const IppMessage response = printerAttributes(
        queue, {"printer-state", "printer-is-accepting-jobs", "printer-state-message", "printer-state-reasons"});
    if (!response)
        return std::nullopt;
    QueueState state;
    // Each field keeps its default from QueueState when the scheduler leaves the attribute out.
    if (ipp_attribute_t *attr = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM))
        state.stopped = ippGetInteger(attr, 0) == IPP_PSTATE_STOPPED;
    if (ipp_attribute_t *attr = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        state.acceptingJobs = ippGetBoolean(attr, 0);
    // IPP_TAG_ZERO matches any value tag, since the message and reasons may come as text or
    // keyword values.
    if (ipp_attribute_t *attr = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_ZERO))
        state.message = QString::fromUtf8(ippGetString(attr, 0, nullptr)).trimmed();
    if (ipp_attribute_t *attr = ippFindAttribute(response.get(), "printer-state-reasons", IPP_TAG_ZERO)) {
        for (int i = 0; i < ippGetCount(attr); ++i) {
            const QString reason = QString::fromUtf8(ippGetString(attr, i, nullptr));
            if (reason != u"none")
                state.reasons.append(reason);
        }
    }
    return state;
}

QString defaultPrinterName()
{
    // A null name asks for the default destination, which takes the user's lpoptions default into
    // account; the single dest returned is freed with a count of 1.
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest)
        return {};
    const QString name = QString::fromUtf8(dest->name);
    cupsFreeDests(1, dest);
    return name;
}

std::optional<Capabilities> queueCapabilities(const QString &queue)
{
    if (queue.isEmpty())
        return std::nullopt;
    char path[1024] = "";
    time_t modified = 0;
    // An empty path and a zero time ask for a fresh temporary copy of the PPD, whose file name is
    // written back into path. Any status other than OK, Not Modified included, counts as failure.
    if (cupsGetPPD3(CUPS_HTTP_DEFAULT, queueName(queue).constData(), &modified, path, sizeof path)
        != HTTP_STATUS_OK) {
        // A failed fetch may still have created the temporary file, so it is removed when its name
        // was filled in.
        if (path[0])
            unlink(path);
        return std::nullopt;
    }
    auto capabilities = readPpdCapabilities(QFile::decodeName(path), userOptions(queue));
    // The temporary PPD is removed whether or not it could be read.
    unlink(path);
    return capabilities;
}

int maxCopies(const QString &queue)
{
    const IppMessage response = printerAttributes(queue, {"copies-supported"});
    if (!response)
        return 0;
    ipp_attribute_t *attr = ippFindAttribute(response.get(), "copies-supported", IPP_TAG_RANGE);
    if (!attr)
        return 0;
    // copies-supported is a range from 1 to the maximum; only its upper bound is kept, and
    // anything not above 0 gives 0.
    int upper = 0;
    ippGetRange(attr, 0, &upper);
    return upper > 0 ? upper : 0;
}

OptionList userOptions(const QString &queue)
{
    // The merged destination list also carries the scheduler's own attributes, some of them only
    // guesses (a colour printer may claim monochrome), so the user's files are read directly:
    // the system-wide one first, then the user's own, as lpoptions layers them.
    const QString serverRoot = qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups"));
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
            // A line must start with "Dest " or "Default "; nameStart is the space after that
            // word.
            const qsizetype nameStart = line.indexOf(' ');
            if (nameStart < 0 || !(line.startsWith("Dest ") || line.startsWith("Default ")))
                continue;
            const qsizetype nameEnd = line.indexOf(' ', nameStart + 1);
            // The name runs to the next space, or to the end of the line when there are no
            // options. For "Dest Office sides=two-sided-long-edge" it is "Office", and the options
            // are parsed from "sides=two-sided-long-edge".
            const QByteArray name = line.mid(nameStart + 1, nameEnd < 0 ? -1 : nameEnd - nameStart - 1);
            if (name.compare(wanted, Qt::CaseInsensitive) != 0 || nameEnd < 0)
                continue; // another queue, an instance ("name/instance"), or no options
            cups_option_t *options = nullptr;
            const int count = cupsParseOptions(line.mid(nameEnd + 1).constData(), 0, &options);
            for (int i = 0; i < count; ++i) {
                const QByteArray key(options[i].name);
                // A later value replaces an earlier one with the same key, so the user's own file
                // overrides the system-wide one, and a later line overrides an earlier line in the
                // same file.
                result.removeIf([&key](const auto &entry) { return entry.first == key; });
                result.append({key, QByteArray(options[i].value)});
            }
            cupsFreeOptions(count, options);
        }
    }
    return result;
}

bool saveUserOptions(const QString &queue, const OptionList &options)
{
    DestList list;
    cups_dest_t *dest = cupsGetDest(queueName(queue).constData(), nullptr, list.count, list.dests);
    if (!dest)
        return false;
    // cupsAddOption replaces a value already stored under the same name and adds the others;
    // options not in the list stay as they were.
    for (const auto &[name, value] : options)
        dest->num_options = cupsAddOption(name.constData(), value.constData(), dest->num_options, &dest->options);
    // cupsSetDests2 writes the whole list back, the other queues included, which is why all
    // destinations were loaded.
    return cupsSetDests2(CUPS_HTTP_DEFAULT, list.count, list.dests) == 0;
}

QString lastError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

QString addressWithoutSecrets(const QString &deviceUri)
{
    // An address that does not parse strictly, or that carries no user info, is returned
    // unchanged.
    QUrl url(deviceUri, QUrl::StrictMode);
    if (!url.isValid() || url.userInfo().isEmpty())
        return deviceUri;
    url.setUserInfo({});
    return url.toString();
}

} // namespace platform::cups
