# SPDX-FileCopyrightText: 2026 The Pendrake developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Record files: list read, delete, open + count on a Phone.dat of 100000 records.
add_executable(bench_storage ${CMAKE_CURRENT_LIST_DIR}/storage_bench.cpp)
target_link_libraries(bench_storage PRIVATE pendrake_storage benchmark::benchmark)
