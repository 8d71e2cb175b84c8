#!/bin/bash
# SPDX-FileCopyrightText: 2026 Fernhollow Software
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a build tree, unpacks it and checks that it installs what the
# desktop needs, in the places the program looks, and that the program runs from there.
#
#   check-package.sh BUILD_DIR VERSION WORK_DIR
#
# Every check runs; the failures are listed at the end and make the exit code 1.
set -u

build=${1:?usage: check-package.sh BUILD_DIR VERSION WORK_DIR}
version=${2:?version}
work=${3:?work folder}
app_id=com.fernhollowsoftware.Slabrook

failures=()
fail() { failures+=("$*"); echo "FAIL: $*"; }
pass() { echo "ok: $*"; }

rm -rf "$work"
mkdir -p "$work/root" "$work/home"

if ! "${CPACK:-cpack}" -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack did not build the package"
    exit 1
fi
arch=$(dpkg --print-architecture)
deb="$work/slabrook_${version}_${arch}.deb"
if [ ! -f "$deb" ]; then
    ls "$work"
    echo "FAIL: no package named $(basename "$deb")"
    exit 1
fi
pass "built $(basename "$deb")"

# --- control fields ---------------------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = slabrook ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
depends=$(field Depends)
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6help6 libqt6network6 libcups2 qt6-qpa-plugins libqt6sql6-sqlite libqt6svg6; do
    case ", $depends," in
        *", $needed "* | *", $needed,"*) ;;
        *) fail "Depends lacks $needed: $depends" ;;
    esac
done
pass "control: $depends"
maintainer="Slabrook maintainers <maintainers@fernhollow.example>"
[ "$(field Maintainer)" = "$maintainer" ] || fail "Maintainer is '$(field Maintainer)', not $maintainer"

# Files owned by anyone but root would keep the builder's ids on the user's machine.
not_root=$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')
[ -z "$not_root" ] || fail "entries not owned by root: $not_root"
# The library's ldconfig runs by the trigger; no maintainer script calls it.
for script in postinst postrm; do
    if dpkg-deb -I "$deb" "$script" >/dev/null 2>&1; then
        fail "the package has a $script: $(dpkg-deb -I "$deb" "$script" | tr '\n' ' ')"
    fi
done
dpkg-deb -I "$deb" triggers 2>/dev/null | grep -qx 'activate-noawait ldconfig' || fail "no ldconfig trigger"

# --- the files --------------------------------------------------------------------------------
dpkg-deb -x "$deb" "$work/root"
root="$work/root"
expected=(
    usr/bin/slabrook
    usr/include/qtrnpsd/qtrnpsd.h
    usr/lib/libqtrnpsd.so
    usr/lib/libqtrnpsd.so.1
    usr/lib/pkgconfig/qtrnpsd.pc
    usr/lib/slabrook/libslabrook-help.so
    usr/lib/slabrook/libslabrook-network.so
    usr/share/applications/$app_id.desktop
    usr/share/doc/slabrook/changelog.gz
    usr/share/doc/slabrook/copyright
    usr/share/icons/hicolor/16x16/apps/slabrook.png
    usr/share/icons/hicolor/22x22/apps/slabrook.png
    usr/share/icons/hicolor/24x24/apps/slabrook.png
    usr/share/icons/hicolor/32x32/apps/slabrook.png
    usr/share/icons/hicolor/48x48/apps/slabrook.png
    usr/share/icons/hicolor/64x64/apps/slabrook.png
    usr/share/icons/hicolor/128x128/apps/slabrook.png
    usr/share/icons/hicolor/256x256/apps/slabrook.png
    usr/share/icons/hicolor/scalable/apps/slabrook.svg
    usr/share/man/man1/slabrook.1.gz
    usr/share/man/man3/qtrnpsd.3.gz
    usr/share/metainfo/$app_id.metainfo.xml
    usr/share/mime/packages/slabrook.xml
    usr/share/slabrook/help/slabrook.qch
    usr/share/slabrook/help/slabrook.qhc
    usr/share/slabrook/translations/qtrnpsd_es.qm
    usr/share/slabrook/translations/slabrook_es.qm
)
listed=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$listed" = "$wanted" ]; then
    pass "the package holds exactly the ${#expected[@]} expected files"
else
    fail "package contents differ (- expected, + packaged): $(diff <(echo "$wanted") <(echo "$listed") | grep '^[<>]' | tr '<>' '-+' | tr '\n' ' ')"
fi

bin="$root/usr/bin/slabrook"
lib="$root/usr/lib/libqtrnpsd.so.1"
[ -x "$bin" ] || fail "usr/bin/slabrook is not executable"
# The program finds the library and the help from its own folder.
[ -f "$(dirname "$bin")/../lib/libqtrnpsd.so" ] || fail "no libqtrnpsd.so in <bin>/../lib"
[ -f "$(dirname "$bin")/../share/slabrook/help/slabrook.qhc" ] || fail "no help collection in <bin>/../share/slabrook/help"
# The modules it opens when first needed: the program itself starts without their libraries.
modules=("$root"/usr/lib/slabrook/libslabrook-help.so "$root"/usr/lib/slabrook/libslabrook-network.so)
for module in "${modules[@]}"; do
    [ -f "$(dirname "$bin")/../lib/slabrook/$(basename "$module")" ] || fail "no $(basename "$module") in <bin>/../lib/slabrook"
done
started_with=$(readelf -d "$bin" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
case " $started_with" in
    *" libQt6Help"* | *" libQt6Network"* | *" libQt6Sql"*) fail "usr/bin/slabrook links what its modules are for: $started_with" ;;
esac
[ -f "$(dirname "$bin")/../share/slabrook/translations/slabrook_es.qm" ] \
    || fail "no Spanish translation in <bin>/../share/slabrook/translations"

# The library carries its soname; the unversioned name the program loads links to it.
soname=$(readelf -d "$lib" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
[ "$soname" = libqtrnpsd.so.1 ] || fail "libqtrnpsd.so.1 has soname '$soname'"
[ "$(readlink "$root/usr/lib/libqtrnpsd.so")" = libqtrnpsd.so.1 ] \
    || fail "usr/lib/libqtrnpsd.so is not a link to libqtrnpsd.so.1"
# Programs without Qt get a QApplication from the library, so a dlclose must not unload it.
readelf -d "$lib" | grep -q 'FLAGS_1.*NODELETE' || fail "libqtrnpsd.so.1 is not marked to stay loaded (NODELETE)"
pass "library soname $soname, libqtrnpsd.so links to it"

for elf in "$bin" "$lib" "${modules[@]}"; do
    name=${elf#"$root"/}
    if readelf -d "$elf" | grep -qE 'RPATH|RUNPATH'; then
        fail "$name carries a run path: $(readelf -d "$elf" | grep -E 'RPATH|RUNPATH')"
    fi
    if ldd "$elf" | grep -q 'not found'; then
        fail "$name has unresolved libraries: $(ldd "$elf" | grep 'not found' | tr '\n' ' ')"
    fi
    if readelf -S "$elf" | grep -q '\.debug_info'; then
        fail "$name is not stripped"
    fi
done
for entry in qtrnpsd_create qtrnpsd_release qtrnpsd_PlugNameVersion qtrnpsd_ShowPrinterSelectDialog qtrnpsd_RecallProgramPrinter \
    qtrnpsd_RecallPrinterChoice; do
    nm -D --defined-only "$lib" | grep -qw "$entry" || fail "libqtrnpsd.so.1 does not export $entry"
done
for entry in slabrook_help_show slabrook_help_close_all; do
    nm -D --defined-only "${modules[0]}" | grep -qw "$entry" || fail "libslabrook-help.so does not export $entry"
done
for entry in slabrook_update_look_start slabrook_update_look_cancel; do
    nm -D --defined-only "${modules[1]}" | grep -qw "$entry" || fail "libslabrook-network.so does not export $entry"
done
pass "binaries: no run path, libraries resolve, entry points exported"

for png in "$root"/usr/share/icons/hicolor/*x*/apps/slabrook.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    got=$(identify -format '%m %wx%h' "$png")
    [ "$got" = "PNG $size" ] || fail "icon in $size is $got"
done
pass "icons have their folders' sizes"

# --- desktop entry, MIME types, metainfo, manual page -----------------------------------------
desktop="$root/usr/share/applications/$app_id.desktop"
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate says: $out"
key() { sed -n "s/^$1=//p" "$desktop"; }
exec_line=$(key Exec)
[ -x "$root/usr/bin/${exec_line%% *}" ] || fail "Exec '$exec_line' names no installed program"
case "$exec_line" in *" %f"* | *" %F"* | *" %u"* | *" %U"*) ;; *) fail "Exec '$exec_line' takes no file" ;; esac
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$(key Icon).svg" ] || fail "Icon '$(key Icon)' is not installed"
mimexml="$root/usr/share/mime/packages/slabrook.xml"
IFS=';' read -r -a mimetypes <<<"$(key MimeType)"
[ ${#mimetypes[@]} -gt 0 ] || fail "the desktop entry declares no MimeType"
for type in "${mimetypes[@]}"; do
    grep -q "<mime-type type=\"$type\">" "$mimexml" || fail "MimeType $type is not defined in slabrook.xml"
done
grep -q 'application/x-slabrook-job' <<<"$(key MimeType)" || fail "job files are not in MimeType"
pass "desktop entry: Exec=$exec_line MimeType=$(key MimeType)"

# update-mime-database refuses a malformed package file.
mkdir -p "$work/mime"
cp -r "$root/usr/share/mime/packages" "$work/mime/"
out=$(XDG_DATA_DIRS="$work" update-mime-database "$work/mime" 2>&1) || fail "update-mime-database: $out"
[ -z "$out" ] || fail "update-mime-database says: $out"
pass "MIME package compiles"

metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "metainfo's launchable is not $app_id.desktop"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "metainfo's newest release is '$newest', the package is $version"
pass "metainfo validates, newest release $newest"

manpage="$root/usr/share/man/man1/slabrook.1.gz"
out=$(zcat "$manpage" | LC_ALL=C.UTF-8 groff -man -ww -z 2>&1)
[ -z "$out" ] || fail "groff warns about the manual page: $out"
zcat "$manpage" | grep -q "^\.TH SLABROOK 1 .*\"Slabrook $version\"" || fail "the manual page's header does not name version $version"
LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$manpage" 2>/dev/null | grep -q -- '--calculate' || fail "man -l does not render the manual page"
pass "manual page renders"

# --- building against the printer setup library ----------------------------------------------
# pkg-config finds the package's own file only; a program built with its flags links the library,
# and the example of the manual page compiles as it stands.
# The flags as an installed system prints them: the package's prefix, no "..".
flags=$(PKG_CONFIG_LIBDIR="$root/usr/lib/pkgconfig" PKG_CONFIG_PATH= pkg-config --cflags --libs qtrnpsd 2>&1)
case " $flags " in
    *..* | *"$root"*) fail "pkg-config prints untidy paths: $flags" ;;
    *" -I/usr/include/qtrnpsd "*"-lqtrnpsd "*) pass "pkg-config --cflags --libs qtrnpsd: $flags" ;;
    *) fail "pkg-config --cflags --libs qtrnpsd prints: $flags" ;;
esac
# The same flags taken into the unpacked tree, to build against it.
pc() { PKG_CONFIG_LIBDIR="$root/usr/lib/pkgconfig" PKG_CONFIG_PATH= PKG_CONFIG_SYSROOT_DIR="$root" \
    PKG_CONFIG_ALLOW_SYSTEM_LIBS=1 PKG_CONFIG_ALLOW_SYSTEM_CFLAGS=1 pkg-config "$@" qtrnpsd; }
if flags=$(pc --cflags --libs 2>&1); then
    mkdir -p "$work/dev"
    printf '%s\n' '#include <qtrnpsd.h>' '#include <stdio.h>' 'int main(void)' '{' \
        '    qtrnpsd_component *c = qtrnpsd_create(QTRNPSD_CLASS_NAME);' \
        '    printf("%s\n", qtrnpsd_PlugNameVersion(c));' '    qtrnpsd_release(c);' '    return 0;' '}' >"$work/dev/linked.c"
    # shellcheck disable=SC2046 # the flags are words
    if out=$(cc -std=c99 -Wall -Wextra -Werror -o "$work/dev/linked" "$work/dev/linked.c" $(pc --cflags --libs) 2>&1); then
        # A library built with the address sanitizer runs only in programs that load its runtime first.
        if readelf -d "$lib" | grep -q 'libclang_rt\.asan'; then
            echo "skipped: running a program linked with the sanitized library"
        else
            got=$(env -i LD_LIBRARY_PATH="$root/usr/lib" HOME="$work/home" "$work/dev/linked" 2>&1)
            [ "$got" = "$(printf 'qtrnpsd\t1.0.0')" ] || fail "a program linked with pkg-config's flags printed '$got'"
        fi
    else
        fail "a program does not build with pkg-config's flags: $out"
    fi
    # The first example block of the EXAMPLE section, with the roff escapes for \ and - undone.
    zcat "$root/usr/share/man/man3/qtrnpsd.3.gz" \
        | awk '/^\.SH EXAMPLE/ { section = 1; next } /^\.SH/ { section = 0 }
               section && /^\.EE/ && block { exit } block { print } section && /^\.EX/ { block = 1 }' \
        | sed 's/\\e/\\/g; s/\\-/-/g' >"$work/dev/example.c"
    grep -q 'dlopen("libqtrnpsd.so.1"' "$work/dev/example.c" || fail "the manual page's example does not load the library by name"
    # shellcheck disable=SC2046
    if out=$(cc -std=c99 -Wall -Wextra -Werror -o "$work/dev/example" "$work/dev/example.c" $(pc --cflags) -ldl 2>&1); then
        pass "the manual page's example and a linked program build against the package"
    else
        fail "the manual page's example does not build: $out"
    fi
    out=$(zcat "$root/usr/share/man/man3/qtrnpsd.3.gz" | LC_ALL=C.UTF-8 groff -man -ww -z 2>&1)
    [ -z "$out" ] || fail "groff warns about qtrnpsd(3): $out"
else
    fail "pkg-config does not find qtrnpsd in the package: $flags"
fi

# --- copyright and lintian ---------------------------------------------------------------------
copyright="$root/usr/share/doc/slabrook/copyright"
if [ -f "$copyright" ]; then
    [ "$(head -n 1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
        || fail "the copyright file is not in the machine-readable format: $(head -n 1 "$copyright")"
    grep -qx 'Files: \*' "$copyright" || fail "the copyright file has no 'Files: *' paragraph"
    grep -qx 'Copyright: .*Fernhollow Software' "$copyright" || fail "the copyright file does not name Fernhollow Software"
    [ "$(grep -c '^License: GPL-3.0-or-later$' "$copyright")" -ge 2 ] \
        || fail "the copyright file does not license the files as GPL-3.0-or-later, with the licence's text"
    grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || fail "the copyright file does not point to the GPL-3 text"
    pass "copyright file in the machine-readable format"
fi

# Lintian comes with the test packages; where it is missing the check is said to be skipped.
if command -v lintian >/dev/null; then
    # Errors fail; warnings are printed for people to read.
    out=$(lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1)
    status=$?
    [ -n "$out" ] && echo "$out"
    if [ $status -eq 0 ]; then
        pass "lintian shows no error"
    else
        fail "lintian reports errors: $(grep '^E:' <<<"$out" | tr '\n' ' ')"
    fi
else
    echo "skipped: lintian is not installed"
fi

# --- the program runs from the unpacked tree, with the system's Qt and no display --------------
run() { env -i HOME="$work/home" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 "$bin" "$@" 2>&1; }
got=$(run --version)
[ "$got" = "slabrook $version" ] || fail "slabrook --version printed '$got'"
got=$(run --calculate 1 0 1 10 10 4 5)
want=$(printf '%s\n' 33.3333 1.2346 35.0000 1.2963 \
    '             117.0' '              78.0' '              59.0' '              52.0')
[ "$got" = "$want" ] || fail "slabrook --calculate 1 0 1 10 10 4 5 printed: $got"
pass "slabrook --version and --calculate run from the package"

# --- dependencies resolve on a machine with nothing installed ---------------------------------
# An empty dpkg status stands for a fresh Debian machine; apt only simulates.
if compgen -G "/var/lib/apt/lists/*_Packages*" >/dev/null; then
    if out=$(cd "$work" && apt-get -s -o Dir::State::status=/dev/null install "./$(basename "$deb")" 2>&1); then
        pass "apt resolves the package's dependencies on a fresh system"
    else
        fail "apt cannot install the package on a fresh system: $(tail -n 5 <<<"$out")"
    fi
else
    echo "skipped: no apt package lists here, so the fresh-system install was not simulated"
fi

if [ ${#failures[@]} -gt 0 ]; then
    echo
    echo "${#failures[@]} check(s) failed:"
    printf '  %s\n' "${failures[@]}"
    exit 1
fi
echo "package $(basename "$deb") is complete"
