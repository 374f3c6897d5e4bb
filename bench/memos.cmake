# SPDX-FileCopyrightText: 2026 The Pendrake developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Memo pad on 32767 memos over 100 users and "All": opening, View, choosing a user,
# Find, Delete beside a copy of the file with its flush.
if(TARGET pendrake_testsupport)
  add_executable(bench_memos ${CMAKE_CURRENT_LIST_DIR}/memos_bench.cpp)
  target_link_libraries(bench_memos PRIVATE pendrake_memos pendrake_testsupport benchmark::benchmark)
  target_include_directories(bench_memos PRIVATE ${CMAKE_CURRENT_LIST_DIR})
endif()
