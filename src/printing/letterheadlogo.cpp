// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "letterheadlogo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace printing {

namespace {

// A logo prints at most about two inches wide: this many pixels along its longer side print
// sharply at any printer's resolution without making the PDF heavy.
constexpr int KeptLongSide = 1600;
// Decoding a picture larger than this would take far more memory than any logo needs.
constexpr qint64 MaxDecodedPixels = 25'000'000;
// Sides further apart than this cannot print as a recognisable logo.
constexpr double MaxAspect = 50;

LetterheadLogo refused(const QString &path, const char *reason)
{
    LetterheadLogo logo;
    logo.error = QCoreApplication::translate("printing", reason).arg(QDir::toNativeSeparators(path));
    return logo;
}

LetterheadLogo cannotRead(const QString &path)
{
    return refused(path, QT_TRANSLATE_NOOP("printing", "The logo %1 cannot be read."));
}

LetterheadLogo notAnImage(const QString &path)
{
    return refused(path, QT_TRANSLATE_NOOP("printing", "The logo %1 is not a PNG, JPEG or SVG image."));
}

LetterheadLogo tooLarge(const QString &path)
{
    return refused(path, QT_TRANSLATE_NOOP("printing", "The logo %1 is too large."));
}

bool absurdSize(const QSizeF &size)
{
    if (!(size.width() > 0 && size.height() > 0))
        return true;
    const double aspect = size.width() / size.height();
    return aspect > MaxAspect || aspect < 1 / MaxAspect;
}

QSize keptSize(const QSizeF &size)
{
    const double scale = KeptLongSide / std::max(size.width(), size.height());
    return QSize(std::max(1, qRound(size.width() * scale)), std::max(1, qRound(size.height() * scale)));
}

bool looksLikeSvg(const QByteArray &data)
{
    // Tags only: an XML or SVG start within the first bytes, after any blank space.
    const QByteArray head = data.left(4096).trimmed().toLower();
    return head.startsWith("<?xml") ? head.contains("<svg") : head.startsWith("<svg") || head.startsWith("<!--");
}

// Read through Qt's image plugins, SVG among them, so no picture library is loaded before a
// logo is asked for.
LetterheadLogo loadImage(const QString &path, QByteArray data)
{
    const bool svg = looksLikeSvg(data);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    // Compressed SVG is refused: what it would unpack to is not bounded by the file's size.
    if (svg ? format != "svg" : format != "png" && format != "jpeg")
        return notAnImage(path);
    const QSize size = reader.size();
    if (!size.isValid() || absurdSize(size))
        return notAnImage(path);
    if (!svg && qint64(size.width()) * size.height() > MaxDecodedPixels)
        return tooLarge(path);
    reader.setAutoTransform(true);
    // A drawing is drawn once at the kept size; a picture is only ever made smaller.
    if (svg || std::max(size.width(), size.height()) > KeptLongSide)
        reader.setScaledSize(keptSize(size));
    const QImage image = reader.read();
    if (image.isNull())
        return notAnImage(path);
    LetterheadLogo logo;
    logo.image = image;
    return logo;
}

} // namespace

LetterheadLogo loadLetterheadLogo(const QString &path)
{
    if (path.isEmpty())
        return {};
    // A pipe or a device would block the read or never end.
    const QFileInfo info(path);
    if (!info.isFile())
        return cannotRead(path);
    if (info.size() > MaxLogoFileBytes)
        return tooLarge(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannotRead(path);
    // The size can change between the look and the read: the read itself is bounded.
    const QByteArray data = file.read(MaxLogoFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return cannotRead(path);
    if (data.size() > MaxLogoFileBytes)
        return tooLarge(path);
    if (data.isEmpty())
        return notAnImage(path);
    return loadImage(path, data);
}

} // namespace printing
