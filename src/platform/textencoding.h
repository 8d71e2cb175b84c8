// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// Files written by the program are Windows-1252, as older installs wrote them.
// Characters that code page cannot hold are written as "?".
QByteArray encodeWindows1252(const QString &text);

// The bytes of a text file the program writes: Windows-1252 when that code page holds the text
// and decodeTextFile reads it back unchanged, else UTF-8 without a byte order mark, so that no
// character is lost.
QByteArray encodeTextFile(const QString &text);

// Reads Windows-1252, or UTF-8 when the bytes are valid UTF-8 holding at least one
// multi-byte sequence (a file saved by a Linux editor). A leading UTF-8 byte order mark is dropped.
QString decodeTextFile(const QByteArray &bytes);

// The same in parts, for a reader that keeps only some of a large file's text: how the file
// is read, and from which byte (after the byte order mark).
enum class TextCodec { Windows1252, Utf8 };
struct TextFileEncoding
{
    TextCodec codec = TextCodec::Windows1252;
    qsizetype start = 0;
};
TextFileEncoding detectTextEncoding(QByteArrayView bytes);
// Appends the text of a run of the file's bytes after `start`; runs split at ASCII bytes read
// as the whole file would.
void appendDecoded(QByteArrayView bytes, TextCodec codec, QString &out);

// What the bytes of a text file look like before they are read as 8-bit text. UTF-16 is
// recognised by its byte order mark, or without one by NUL bytes in most of one set of
// alternate positions and few in the other (the high bytes of Latin text); NUL bytes
// anywhere else are damage.
enum class TextShape { Plain, Utf16LittleEndian, Utf16BigEndian, HoldsNul };
TextShape inspectText(QByteArrayView bytes);

// The text of UTF-16 bytes (a leading byte order mark dropped), or nullopt when they are cut
// off (an odd count) or hold a surrogate without its pair.
std::optional<QString> decodeUtf16(QByteArrayView bytes, TextShape shape);

} // namespace platform
