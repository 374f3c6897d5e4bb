#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pendrake developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install puts every file where the freedesktop standards want it, the
# menu entry, the metadata and the manual page pass their checkers, and all of
# them, the program and the Debian changelog name the project's version.
# Usage: check-install.sh BUILD-DIR CMAKE VERSION
set -euo pipefail
build=$1
cmake=$2
version=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$here/files.sh"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
installed_files+=("$autostart")

for f in "${installed_files[@]}"; do
  [[ -f "$prefix/$f" ]] || fail "not installed: $f"
done
[[ -x "$prefix/bin/pendrake" ]] || fail "bin/pendrake is not executable"
extra=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort |
  grep -vxF -f <(printf '%s\n' "${installed_files[@]}") || true)
[[ -z "$extra" ]] || fail "installed but not expected: $extra"

for s in "${icon_sizes[@]}"; do
  got=$(png_size "$prefix/share/icons/hicolor/${s}x${s}/apps/pendrake.png")
  [[ "$got" == "${s}x${s}" ]] || fail "the ${s}x${s} icon is $got"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/pendrake.svg" || fail "no SVG icon"

desktop-file-validate "$prefix/$autostart" || fail "desktop-file-validate (autostart)"
grep -qx 'Exec=pendrake --background --user-data' "$prefix/$autostart" ||
  fail "the autostart entry does not start the background check"
grep -qx 'X-GNOME-Autostart-enabled=false' "$prefix/$autostart" || fail "autostart is on by default"

desktop="$prefix/share/applications/$app_id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Exec=pendrake --user-data %u' "$desktop" || fail "the menu entry does not start with --user-data"
grep -qx 'MimeType=x-scheme-handler/tel;x-scheme-handler/callto;' "$desktop" || fail "no tel:/callto: handler"
grep -qx 'Icon=pendrake' "$desktop" || fail "the menu entry names another icon"

metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate --pedantic --no-net --explain "$metainfo" >"$prefix/validate.log" 2>&1 || {
  cat "$prefix/validate.log" >&2
  fail "appstreamcli validate"
}
grep -q '^[EWI]:' "$prefix/validate.log" && fail "appstreamcli: $(cat "$prefix/validate.log")"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" || fail "no launchable"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[[ "$newest" == "$version" ]] || fail "the newest release in the metadata is $newest, not $version"

man_text=$(gzip -dc "$prefix/share/man/man1/pendrake.1.gz")
for section in NAME SYNOPSIS OPTIONS FILES ENVIRONMENT "EXIT STATUS"; do
  grep -q "^\.SH \"\?$section\"\?$" <<<"$man_text" || fail "the manual page has no $section"
done
lint=$(mandoc -Tlint <<<"$man_text" 2>&1 || true)
[[ -z "$lint" ]] || fail "mandoc -Tlint: $lint"
grep -q "^\.TH PENDRAKE 1 .*\"Pendrake $version\"" <<<"$man_text" || fail "the manual page is not of $version"
# Every option that --help lists is in the manual page.
options=$("$prefix/bin/pendrake" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
[[ -n "$options" ]] || fail "no options in --help"
plain=$(sed 's/\\-/-/g' <<<"$man_text")
for o in $options; do
  grep -qF -- "$o" <<<"$plain" || fail "the manual page does not describe $o"
done

changelog=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
[[ "${changelog%-*}" == "$version" ]] || fail "debian/changelog is at $changelog, not $version"

# The installed program runs and names its version.
[[ "$("$prefix/bin/pendrake" --version)" == "pendrake $version" ]] ||
  fail "the installed program does not run"
echo "install: ${#installed_files[@]} files in place"
