// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace printing {

// The letterhead's logo as it prints, or why it cannot. A logo that fails to load is left out of
// the report; the error is for the window that edits the letterhead.
struct LetterheadLogo
{
    QImage image;  // null when there is no logo or it failed to load
    QString error; // names the file and the reason; empty when it loaded or none was set

    bool ok() const { return !image.isNull(); }
};

// Largest logo file read; anything bigger is refused without decoding.
inline constexpr qint64 MaxLogoFileBytes = 8 * 1024 * 1024;

// Reads a PNG, JPEG or SVG logo. The file comes from outside: it is read only up to
// MaxLogoFileBytes, only when it is a regular file, and an image of absurd pixel size is refused
// before it is decoded. An SVG is drawn once, here, at a size that prints sharply. An empty path
// gives no logo and no error.
LetterheadLogo loadLetterheadLogo(const QString &path);

} // namespace printing
