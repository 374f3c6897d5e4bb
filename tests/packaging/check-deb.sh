#!/usr/bin/env bash
# cpack -G DEB makes pendrake_1.5-1_amd64.deb with the installation's files, all
# under /usr, and its control fields.
# Usage: check-deb.sh BUILD-DIR CPACK
set -euo pipefail
build=$1
cpack=${2:-cpack}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/files.sh"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && "$cpack" -G DEB -B "$out" >"$out/cpack.log" 2>&1) || {
  cat "$out/cpack.log" >&2
  fail "cpack -G DEB"
}
arch=$(dpkg --print-architecture)
deb="$out/pendrake_1.5-1_${arch}.deb"
[[ -f "$deb" ]] || fail "no $(basename "$deb") in: $(ls "$out")"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
echo "$contents"
outside=$(grep -v '^\./usr/' <<<"$contents" | grep -vx '\./' || true)
[[ -z "$outside" ]] || fail "outside /usr: $outside"
for f in "${installed_files[@]}"; do
  grep -qx "\./usr/$f" <<<"$contents" || fail "not in the package: /usr/$f"
done

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == pendrake ]] || fail "Package: $(field Package)"
[[ "$(field Version)" == 1.5-1 ]] || fail "Version: $(field Version)"
[[ "$(field Architecture)" == "$arch" ]] || fail "Architecture: $(field Architecture)"
[[ -n "$(field Section)" ]] || fail "no Section"
[[ "$(field Maintainer)" == *"<"*"@"*">" ]] || fail "Maintainer: $(field Maintainer)"
description=$(field Description)
[[ "$(head -1 <<<"$description")" == "personal organiser"* ]] || fail "Description: $description"
[[ "$(sed -n 2p <<<"$description")" == " Pendrake is"* ]] || fail "long description: $description"
# Computed from the binary (shlibdeps): the Qt libraries it links and the C library.
depends=$(field Depends)
for lib in libqt6widgets6 libqt6network6 libqt6serialport6 libc6; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
# The packaged program is stripped and still runs.
dpkg-deb -x "$deb" "$out/root"
[[ "$("$out/root/usr/bin/pendrake" --version)" == "v1.5" ]] || fail "the packaged program does not run"
echo "deb: $(basename "$deb"), Depends: $depends"
