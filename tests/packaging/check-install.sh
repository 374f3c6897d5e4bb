#!/usr/bin/env bash
# cmake --install puts every file where the freedesktop standards want it,
# and the menu entry and the metadata pass their validators.
# Usage: check-install.sh BUILD-DIR CMAKE
set -euo pipefail
build=$1
cmake=${2:-cmake}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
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
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" || fail "no launchable"
grep -q '<release version="1.5"' "$metainfo" || fail "no release 1.5"

man_text=$(gzip -dc "$prefix/share/man/man1/pendrake.1.gz")
for section in NAME SYNOPSIS OPTIONS FILES ENVIRONMENT "EXIT STATUS"; do
  grep -q "^\.SH \"\?$section\"\?$" <<<"$man_text" || fail "the manual page has no $section"
done
grep -q 'user\\-data' <<<"$man_text" || fail "the manual page does not say --user-data"

# The installed program runs and names its version.
[[ "$("$prefix/bin/pendrake" --version)" == "v1.5" ]] || fail "the installed program does not run"
echo "install: ${#installed_files[@]} files in place"
