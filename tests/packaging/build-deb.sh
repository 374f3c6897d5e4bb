#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pendrake developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as a maintainer would (dpkg-buildpackage on a copy of
# the tracked files, without the build trees) and checks it with check-deb.sh.
# Usage: build-deb.sh [OUT-DIR]   (default: a temporary directory, removed after)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$here/files.sh"

out=${1:-}
if [[ -z "$out" ]]; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
src="$out/pendrake-${version%-*}"
rm -rf "$src"
mkdir -p "$src"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [[ -e "$f" ]] && printf '%s\0' "$f"; done |
  xargs -0 cp --parents -t "$src")
(cd "$src" && DEB_BUILD_OPTIONS="parallel=${PENDRAKE_JOBS:-6}" dpkg-buildpackage -us -uc -b \
  >"$out/build.log" 2>&1) || {
  tail -40 "$out/build.log" >&2
  fail "dpkg-buildpackage"
}
arch=$(dpkg --print-architecture)
bash "$here/check-deb.sh" "$out/pendrake_${version}_${arch}.deb" \
  "$out/pendrake_${version}_${arch}.changes"
