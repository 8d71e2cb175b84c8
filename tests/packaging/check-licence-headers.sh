#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Fernhollow Software
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source and build file names its licence in an SPDX header, and the licence text is there.
set -euo pipefail
root=$1
[ -s "$root/LICENSE" ] || { echo "LICENSE is missing" >&2; exit 1; }
missing=$(find "$root/src" "$root/tests" "$root/bench" "$root/cmake" "$root/packaging" "$root/help" \
               \( -name '*.cpp' -o -name '*.h' -o -name '*.cmake' -o -name '*.sh' -o -name CMakeLists.txt \) \
               -not -path '*/fuzz/seeds/*' -print0 \
          | xargs -0 grep -L 'SPDX-License-Identifier: GPL-3.0-or-later' || true)
for f in "$root/CMakeLists.txt" "$root/dev" "$root/.ci/run"; do
    grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' "$f" || missing+=$'\n'"$f"
done
missing=$(printf '%s\n' "$missing" | sed '/^$/d')
if [ -n "$missing" ]; then
    echo "no SPDX licence header in:" >&2
    printf '%s\n' "$missing" >&2
    exit 1
fi
echo "every source file carries its SPDX licence header"
