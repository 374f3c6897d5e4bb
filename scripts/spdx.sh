#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pendrake developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Adds the copyright and licence header to every tracked source, script and build
# file that has none, in the file's own comment syntax (after a shebang or an XML
# declaration). Running it again changes nothing.
# Files that cannot carry a comment are covered by .reuse/dep5 instead.
# Usage: spdx.sh [FILE...]   (default: every file git tracks)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

# Split so that this script's own text is no header to the REUSE tools.
tag_copyright="SPDX-File""CopyrightText: 2026 The Pendrake developers"
tag_licence="SPDX-License""-Identifier: GPL-3.0-or-later"

# The comment form for a file, or nothing when it takes no header.
style() {
  case "$1" in
  README.md | LICENSES/* | .reuse/* | debian/changelog | debian/copyright | debian/source/* | \
    debian/*.install | debian/*.docs | debian/*.links | debian/*.lintian-overrides | debian/tests/* | \
    packaging/*.metainfo.xml) ;;
  *.argb | *.svg | *.png | *.ts | *.vcf | *.dat | *.json) ;;
  tests/*/fixtures/* | tests/*/corpus/* | tests/*/data/*) ;;
  *.cpp | *.h | *.hpp | *.cc | *.c | *.h.in | *.cpp.in) echo slashes ;;
  *.sh | *.cmake | */CMakeLists.txt | CMakeLists.txt | *.toml | *.yml | *.yaml | *.desktop | \
    *.gitignore | .clang-format | .ci/* | debian/rules | debian/control | *.py) echo hash ;;
  *.1 | *.1.in) echo roff ;;
  *.md | *.xml | *.html) echo markup ;;
  *) echo unknown ;;
  esac
}

# The header lines in a comment style.
header() {
  case "$1" in
  slashes) printf '// %s\n// %s\n\n' "$tag_copyright" "$tag_licence" ;;
  hash) printf '# %s\n# %s\n' "$tag_copyright" "$tag_licence" ;;
  roff) printf '.\\" %s\n.\\" %s\n' "$tag_copyright" "$tag_licence" ;;
  markup) printf '<!--\n%s\n%s\n-->\n' "$tag_copyright" "$tag_licence" ;;
  esac
}

if [[ $# -gt 0 ]]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files)
fi

status=0
for f in "${files[@]}"; do
  [[ -f "$f" && ! -L "$f" ]] || continue
  s=$(style "$f")
  [[ -n "$s" ]] || continue
  if [[ "$s" == unknown ]]; then
    echo "spdx: no comment form known for $f; add it here or to .reuse/dep5" >&2
    status=1
    continue
  fi
  grep -q "SPDX-License""-Identifier:" "$f" && continue
  first=$(head -n 1 "$f")
  tmp=$(mktemp "$f.XXXXXX")
  if [[ "$first" == '#!'* || "$first" == '<?xml'* ]]; then
    { printf '%s\n' "$first"; header "$s"; tail -n +2 "$f"; } >"$tmp"
  else
    { header "$s"; cat "$f"; } >"$tmp"
  fi
  chmod --reference="$f" "$tmp"
  mv "$tmp" "$f"
  echo "spdx: $f"
done
exit "$status"
