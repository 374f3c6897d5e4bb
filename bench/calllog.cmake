# SPDX-FileCopyrightText: 2026 The Pendrake developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Phone log on 100000 calls: opening and filling the window, the delete by call time, the grid.
if(TARGET pendrake_testsupport)
  add_executable(bench_calllog ${CMAKE_CURRENT_LIST_DIR}/calllog_bench.cpp)
  target_link_libraries(bench_calllog PRIVATE pendrake_calllog pendrake_testsupport benchmark::benchmark)
  target_include_directories(bench_calllog PRIVATE ${CMAKE_CURRENT_LIST_DIR})
endif()
