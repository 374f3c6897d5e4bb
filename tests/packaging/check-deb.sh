#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pendrake developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package holds the installation's files where Debian wants them, has
# its control fields, passes lintian and hardening-check, and its program runs.
# Usage: check-deb.sh PACKAGE.deb PACKAGE.changes
set -euo pipefail
deb=$1
changes=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$here/files.sh"
[[ -f "$deb" ]] || fail "no $deb"
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
echo "$contents"
# Directories outside /usr only hold the files listed (a stray file there is caught).
outside=$(grep -v '^\./usr/' <<<"$contents" | grep -v '/$' |
  grep -vxF -f <(printf './%s\n' "${system_files[@]}") || true)
[[ -z "$outside" ]] || fail "outside /usr: $outside"
for f in "${installed_files[@]}"; do
  grep -qx "\./usr/$f" <<<"$contents" || fail "not in the package: /usr/$f"
done
for f in "${system_files[@]}" usr/share/doc/pendrake/copyright usr/share/doc/pendrake/changelog.Debian.gz; do
  grep -qx "\./$f" <<<"$contents" || fail "not in the package: /$f"
done

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == pendrake ]] || fail "Package: $(field Package)"
[[ "$(field Version)" == "$version" ]] || fail "Version: $(field Version)"
[[ "$(field Architecture)" == "$(dpkg --print-architecture)" ]] || fail "Architecture: $(field Architecture)"
[[ "$(field Section)" == utils ]] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" == *"<"*"@"*">" ]] || fail "Maintainer: $(field Maintainer)"
description=$(field Description)
[[ "$(head -1 <<<"$description")" == "personal organiser"* ]] || fail "Description: $description"
for feature in "address and phone records" "phone dialer" "call log" "memo pad" alarms \
  notifications vCard envelope backup "tel: and callto:"; do
  grep -qi "$feature" <<<"$description" || fail "the description does not name: $feature"
done
# Computed from the binaries (shlibdeps): the Qt libraries the program and its module
# link, and the C library.
depends=$(field Depends)
for lib in libqt6widgets6 libqt6printsupport6 libqt6serialport6 libc6; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done

# Debian's checks: no error or warning from lintian; the hardening the toolchain
# offers (Debian 12's C library carries no control-flow protection notes, so no
# program can have them).
tags=$(lintian --pedantic --info "$deb" "$changes" 2>&1 | grep -v '^running with root' || true)
[[ -z "$tags" ]] || echo "$tags"
grep -q '^[EW]:' <<<"$tags" && fail "lintian: $(grep '^[EW]:' <<<"$tags")"
dpkg-deb -x "$deb" "$out/root"
hardening-check --nocfprotection "$out/root/usr/bin/pendrake" || fail "hardening-check"
hardening-check --nocfprotection --nopie "$out/root/usr/lib/pendrake/pendrake-devices.so" ||
  fail "hardening-check (module)"

# The packaged program is stripped and still runs.
[[ "$("$out/root/usr/bin/pendrake" --version)" == "pendrake ${version%-*}" ]] ||
  fail "the packaged program does not run"

# With PENDRAKE_INSTALL_CHECK=1 (CI, as root): installed through apt, the program
# runs from the menu's place, and a purge leaves none of the package's files.
if [[ "${PENDRAKE_INSTALL_CHECK:-}" == 1 ]]; then
  ! dpkg-query -W pendrake >/dev/null 2>&1 || fail "pendrake is installed already"
  # Without the recommended packages, so the purge leaves the machine as it was.
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$(realpath "$deb")" >/dev/null ||
    fail "apt-get install"
  [[ "$(/usr/bin/pendrake --version)" == "pendrake ${version%-*}" ]] || fail "the installed program"
  listed=$(dpkg -L pendrake)
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq pendrake >/dev/null || fail "apt-get purge"
  while read -r f; do
    [[ -d "$f" || ! -e "$f" ]] || fail "left after the purge: $f"
  done <<<"$listed"
  echo "installed, ran and purged"
fi
echo "deb: $(basename "$deb"), Depends: $depends"
