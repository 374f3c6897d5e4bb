#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pendrake developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every C++ source with the root .clang-format; with --check, changes nothing
# and fails when a file is not formatted.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
mapfile -d '' files < <(find src tests bench packaging \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [[ "${1:-}" == "--check" ]]; then
  clang-format --dry-run -Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
