// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textencoding.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace platform {
namespace {

// 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes, read as the C1 control of the same value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char16_t windows1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        const char16_t mapped = kHighControls[byte - 0x80];
        return mapped ? mapped : char16_t(byte);
    }
    return char16_t(byte);
}

char unicodeToWindows1252(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return char(unit);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == unit || (kHighControls[i] == 0 && unit == 0x80 + i))
            return char(0x80 + i);
    }
    return '?';
}

} // namespace

QByteArray encodeWindows1252(const QString &text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char *dst = out.data();
    for (QChar c : text) {
        // A surrogate pair becomes one "?", not two.
        if (c.isLowSurrogate())
            continue;
        *dst++ = unicodeToWindows1252(c.unicode());
    }
    out.truncate(dst - out.constData());
    return out;
}

QByteArray encodeTextFile(const QString &text)
{
    // Plain ASCII is the same bytes in Windows-1252 and UTF-8 and reads back unchanged.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLatin1();
    QByteArray bytes = encodeWindows1252(text);
    // A "?" for a lost character, or Windows-1252 bytes that happen to form UTF-8, read back differently.
    if (decodeTextFile(bytes) != text)
        bytes = text.toUtf8();
    return bytes;
}

QString decodeTextFile(const QByteArray &bytes)
{
    const TextFileEncoding encoding = detectTextEncoding(bytes);
    QString text;
    appendDecoded(QByteArrayView(bytes).sliced(encoding.start), encoding.codec, text);
    return text;
}

TextFileEncoding detectTextEncoding(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {TextCodec::Utf8, 3};
    // Plain ASCII is valid UTF-8 and reads the same either way.
    return {bytes.isValidUtf8() ? TextCodec::Utf8 : TextCodec::Windows1252, 0};
}

void appendDecoded(QByteArrayView bytes, TextCodec codec, QString &out)
{
    const qsizetype at = out.size();
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    if (codec == TextCodec::Utf8 && !ascii) {
        // A byte order mark after the start of the file is a character like any other.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        out.resize(at + utf8.requiredSpace(bytes.size()));
        const QChar *end = utf8.appendToBuffer(out.data() + at, bytes);
        out.truncate(end - out.constData());
        return;
    }
    if (ascii) {
        out.append(QLatin1StringView(bytes.data(), bytes.size()));
        return;
    }
    out.resize(at + bytes.size());
    QChar *dst = out.data() + at;
    for (char byte : bytes)
        *dst++ = QChar(windows1252ToUnicode(static_cast<unsigned char>(byte)));
}

TextShape inspectText(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return TextShape::Utf16LittleEndian;
    if (bytes.startsWith("\xFE\xFF"))
        return TextShape::Utf16BigEndian;
    if (!bytes.contains('\0'))
        return TextShape::Plain; // the usual case, found at memchr's pace
    qsizetype nulAtEven = 0;
    qsizetype nulAtOdd = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0')
            ++(i % 2 ? nulAtOdd : nulAtEven);
    }
    if (nulAtEven + nulAtOdd == 0)
        return TextShape::Plain;
    // Half the positions of one kind hold NULs and at most a tenth of the other kind do.
    const qsizetype pairs = bytes.size() / 2;
    if (pairs >= 2) {
        if (nulAtOdd * 2 >= pairs && nulAtEven * 10 <= pairs)
            return TextShape::Utf16LittleEndian;
        if (nulAtEven * 2 >= pairs && nulAtOdd * 10 <= pairs)
            return TextShape::Utf16BigEndian;
    }
    return TextShape::HoldsNul;
}

std::optional<QString> decodeUtf16(QByteArrayView bytes, TextShape shape)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    QStringDecoder decoder(shape == TextShape::Utf16BigEndian ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE,
                           QStringDecoder::Flag::Stateless);
    if (bytes.startsWith(shape == TextShape::Utf16BigEndian ? "\xFE\xFF" : "\xFF\xFE"))
        bytes = bytes.sliced(2);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    // The decoder passes a lone surrogate through, as where a pair was cut in two.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return std::nullopt;
    }
    return text;
}

} // namespace platform
