#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pendrake developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The template holds every string of src/ as lupdate finds it today, and every
# language translates every one of them, keeping the placeholders and one access
# key where the English has one.
# Usage: check-ts.sh SOURCE-DIR LUPDATE
set -euo pipefail
root=$1
lupdate=$2
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$root"/translations/*.ts "$tmp/"
(cd "$tmp" && "$lupdate" -silent -no-obsolete -locations none -extensions cpp,h "$root/src" \
  -ts "$tmp"/*.ts)
for ts in "$root"/translations/*.ts; do
  diff -u "$ts" "$tmp/$(basename "$ts")" >"$tmp/diff" ||
    fail "$(basename "$ts") is not current (cmake --build build --target translations_update):
$(head -40 "$tmp/diff")"
done

template="$root/translations/pendrake.ts"
[[ $(grep -c '<source>' "$template") -gt 0 ]] || fail "the template holds no string"
grep -q '<translation>[^<]' "$template" && fail "the template holds translations"

for ts in "$root"/translations/pendrake_*.ts; do
  python3 - "$ts" <<'PY' || fail "$(basename "$ts")"
import html, re, sys
text = open(sys.argv[1], encoding="utf-8").read()
bad = []
for m in re.finditer(r"<source>(.*?)</source>\s*<translation([^>]*)>(.*?)</translation>", text, re.S):
    src, attrs, tr = (html.unescape(m.group(1)), m.group(2), html.unescape(m.group(3)))
    if 'type="unfinished"' in attrs or 'type="vanished"' in attrs or 'type="obsolete"' in attrs or not tr:
        bad.append("untranslated: " + src[:70])
        continue
    if sorted(re.findall(r"%\d", src)) != sorted(re.findall(r"%\d", tr)):
        bad.append("placeholders differ: " + src[:70])
    keys = lambda s: len(re.findall(r"&(?!&|amp;|apos;|quot;|lt;|gt;)\w", s.replace("&&", "")))
    if keys(src) != keys(tr):
        bad.append("access keys differ: " + src[:70] + " / " + tr[:70])
if bad:
    print("\n".join(bad), file=sys.stderr)
    sys.exit(1)
PY
done
echo "translations: $(grep -c '<source>' "$template") strings, all translated"
