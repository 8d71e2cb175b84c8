// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace printing {

// What the document information of a PDF says.
struct PdfInfo
{
    QString title;
    QString subject;
    QString creator;
    QDateTime created;
};

// The bytes that, appended to a finished PDF of `size` bytes whose last bytes are `tail`, give
// it new document information as an incremental update. Empty when the tail shows no trailer
// and cross-reference position to build on; the PDF then stays as it is.
QByteArray pdfInfoUpdate(const QByteArray &tail, qint64 size, const PdfInfo &info);

} // namespace printing
