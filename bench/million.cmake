# SPDX-FileCopyrightText: 2026 The Pendrake developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real windows on a million records: open, View, choose a user, Delete beside a
# copy and flush, re-activation, peak memory; and a 30 GB sparse file.
if(TARGET pendrake_testsupport)
  add_executable(bench_million ${CMAKE_CURRENT_LIST_DIR}/million_bench.cpp)
  target_link_libraries(bench_million PRIVATE pendrake_addresses pendrake_dialer pendrake_calllog pendrake_testsupport benchmark::benchmark)
  target_include_directories(bench_million PRIVATE ${CMAKE_CURRENT_LIST_DIR})
endif()
