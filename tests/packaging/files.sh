# SPDX-FileCopyrightText: 2026 The Pendrake developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What an installation holds, relative to its prefix (sourced by the checks).
app_id=org.pendrake.Pendrake
icon_sizes=(16 22 24 32 48 64 128 256)
installed_files=(
  bin/pendrake
  lib/pendrake/pendrake-devices.so
  share/applications/$app_id.desktop
  share/metainfo/$app_id.metainfo.xml
  share/icons/hicolor/scalable/apps/pendrake.svg
  share/man/man1/pendrake.1.gz
  share/pendrake/translations/pendrake_de.qm
)
# Beside the prefix's files: the autostart entry goes where the system configuration is.
autostart=etc/xdg/autostart/$app_id-alarms.desktop
# Files the package places outside /usr (relative to /).
system_files=("$autostart")
for s in "${icon_sizes[@]}"; do
  installed_files+=("share/icons/hicolor/${s}x${s}/apps/pendrake.png")
done

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Width and height of a PNG, from its header.
png_size() {
  local w h
  w=$(od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
  h=$(od -An -tu1 -j20 -N4 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
  echo "${w}x${h}"
}
