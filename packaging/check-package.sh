#!/usr/bin/env bash
# Packs the Debian package from an already built tree, unpacks it into a scratch root with
# dpkg -x and checks what a desktop needs from it: the binaries, the menu entry, the icons,
# the AppStream data, the dependencies, and that the unpacked program starts.
#
# Usage: check-package.sh CPACK_CONFIG SCRATCH_DIR VERSION APP_ID
set -euo pipefail

config=$1
scratch=$2
version=$3
app_id=$4

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

need_tool() {
    command -v "$1" >/dev/null && return 0
    echo "FAIL: $1 is missing (Debian package $2; ./dev.sh installs it)" >&2
    exit 1
}

need_tool cpack cmake
need_tool dpkg-deb dpkg
need_tool dpkg-shlibdeps dpkg-dev
need_tool desktop-file-validate desktop-file-utils
need_tool appstreamcli appstream
need_tool readelf binutils
need_tool timeout coreutils

rm -rf "$scratch"
mkdir -p "$scratch/run"
root=$scratch/root

# cpack only runs the install rules here: the tree was built before the tests ran.
if ! cpack --config "$config" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    echo "FAIL: cpack could not build the package" >&2
    exit 1
fi
shopt -s nullglob
debs=("$scratch"/quarvel_*.deb)
shopt -u nullglob
if [ ${#debs[@]} -ne 1 ]; then
    echo "FAIL: expected one quarvel_*.deb in $scratch, found ${#debs[@]}" >&2
    exit 1
fi
deb=${debs[0]}
dpkg -x "$deb" "$root"

check_control() {
    local field value dep
    for field in Package Version Architecture Maintainer Section Depends; do
        value=$(dpkg-deb -f "$deb" "$field")
        echo "$field: $value"
        [ -n "$value" ] || fail "control field $field is empty"
    done
    [ "$(dpkg-deb -f "$deb" Package)" = quarvel ] || fail "package name is not quarvel"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
    # Compare whole names: libqt6gui6 must not be satisfied by, say, libqt6gui6-gles.
    value=", $(dpkg-deb -f "$deb" Depends),"
    for dep in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 \
        qt6-qpa-plugins fonts-ipafont-gothic qt6-translations-l10n; do
        [[ $value == *", $dep "* || $value == *", $dep,"* ]] || fail "Depends lacks $dep"
    done
}

# Anything else in the package is a stray install rule, such as a test or a static library.
check_layout() {
    local stray
    stray=$(find "$root" -type f -printf '%P\n' | grep -Ev \
        '^usr/bin/quarvel(-cli)?$|^usr/share/(applications|metainfo|icons/hicolor|man|doc)/' || true)
    [ -z "$stray" ] || fail "unexpected files in the package:"$'\n'"$stray"
}

check_binaries() {
    local bin
    for bin in quarvel quarvel-cli; do
        if [ ! -x "$root/usr/bin/$bin" ]; then
            fail "usr/bin/$bin is missing or not executable"
        elif readelf -d "$root/usr/bin/$bin" | grep -Eq 'R(UN)?PATH'; then
            fail "usr/bin/$bin carries a run path: $(readelf -d "$root/usr/bin/$bin" | grep -E 'R(UN)?PATH')"
        fi
    done
}

check_desktop_entry() {
    local file=$root/usr/share/applications/$app_id.desktop out exec icon
    [ -f "$file" ] || { fail "desktop entry $app_id.desktop is missing"; return; }
    # Warnings count too: a menu may quietly drop an entry it only warns about.
    if ! out=$(desktop-file-validate "$file" 2>&1) || [ -n "$out" ]; then
        fail "desktop-file-validate: ${out:-failed}"
    fi
    exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$file")
    [ -x "$root/usr/bin/$exec" ] || fail "the entry's Exec=$exec is not a packaged binary"
    icon=$(sed -n 's/^Icon=//p' "$file")
    [ "$icon" = "$app_id" ] || fail "the entry's Icon=$icon is not $app_id"
    grep -qx 'Categories=Game;LogicGame;' "$file" || fail "the entry's categories are not Game;LogicGame;"
    grep -q '^Name\[ja\]=' "$file" || fail "the entry has no Japanese name"
}

png_size() { # width x height from the IHDR chunk, which always follows the 8-byte signature
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

check_icons() {
    local dir=$root/usr/share/icons/hicolor size file
    grep -q '<svg' "$dir/scalable/apps/$app_id.svg" 2>/dev/null || fail "scalable SVG icon is missing"
    for size in 48 128 256; do
        file=$dir/${size}x$size/apps/$app_id.png
        if [ ! -f "$file" ]; then
            fail "icon ${size}x$size is missing"
        elif [ "$(png_size "$file")" != "${size}x$size" ]; then
            fail "icon in ${size}x$size is $(png_size "$file")"
        fi
    done
}

check_metainfo() {
    local file=$root/usr/share/metainfo/$app_id.metainfo.xml out
    [ -f "$file" ] || { fail "metainfo $app_id.metainfo.xml is missing"; return; }
    # validate-tree also checks the metainfo against the rest of the tree (its desktop entry).
    out=$(appstreamcli validate-tree --no-net "$root" 2>&1) || fail "appstreamcli validate-tree: $out"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$file" \
        || fail "metainfo does not launch $app_id.desktop"
    # The newest release comes first; a version bump without a release entry shows up here.
    out=$(grep -o '<release version="[^"]*"' "$file" | head -n1)
    [ "$out" = "<release version=\"$version\"" ] || fail "metainfo's newest release is not $version"
}

# The program starts in a scratch folder, which it must leave as it was: starting writes
# no file. Still running when stopped, it found its libraries and platform plugin.
check_starts() {
    local out rc=0
    out=$("$root/usr/bin/quarvel-cli" --help 2>&1) || fail "quarvel-cli --help failed: $out"
    (cd "$scratch/run" && QT_QPA_PLATFORM=offscreen timeout --kill-after=5 3 "$root/usr/bin/quarvel" \
        >"$scratch/quarvel.log" 2>&1) || rc=$?
    if [ "$rc" -ne 124 ]; then
        fail "quarvel ended with status $rc before it was stopped: $(cat "$scratch/quarvel.log")"
    elif [ -n "$(ls -A "$scratch/run")" ]; then
        fail "quarvel wrote into the folder it started in: $(ls -A "$scratch/run")"
    fi
}

# quarvel-cli prints with no display and no platform asked for: Qt's offscreen plugin and
# the fonts come from the packages it depends on.
check_prints() {
    local out
    mkdir -p "$scratch/print"
    printf '   2   2\r\n33\r\n..\r\n' >"$scratch/print/Small.txt"
    out=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/quarvel-cli" export \
        "$scratch/print/Small.txt" --to pdf 2>&1) || fail "quarvel-cli export failed: $out"
    [ "$(head -c 4 "$scratch/print/Small.pdf" 2>/dev/null)" = "%PDF" ] || fail "quarvel-cli export wrote no PDF"
}

check_control
check_layout
check_binaries
check_desktop_entry
check_icons
check_metainfo
check_starts
check_prints

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed for $deb" >&2
    exit 1
fi
echo "package OK: $deb"
