#!/bin/sh
# SPDX-FileCopyrightText: 2026 Fernhollow Software
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders slabrook.svg into the PNG sizes of the hicolor icon theme, next to this script.
# Run it after changing the drawing and commit the PNGs with it (needs rsvg-convert,
# Debian package librsvg2-bin). The build uses the committed PNGs and needs no renderer.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "$here/slabrook.svg" -o "$here/slabrook-$size.png"
done
