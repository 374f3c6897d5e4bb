# SPDX-FileCopyrightText: 2026 The Pendrake developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Text forms and the Windows-1252 codec, which every list build and reload runs
# per field; the printer into a PDF.
add_executable(bench_platform ${CMAKE_CURRENT_LIST_DIR}/platform_bench.cpp)
target_link_libraries(bench_platform PRIVATE pendrake_platform_devices pendrake_storage benchmark::benchmark)
