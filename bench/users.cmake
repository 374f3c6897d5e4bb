# SPDX-FileCopyrightText: 2026 The Pendrake developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Users book on 32767 users: opening and viewing, Sort, Find, and the two sorts side by side.
if(TARGET pendrake_testsupport)
  add_executable(bench_users ${CMAKE_CURRENT_LIST_DIR}/users_bench.cpp)
  target_link_libraries(bench_users PRIVATE pendrake_users pendrake_testsupport benchmark::benchmark)
  target_include_directories(bench_users PRIVATE ${CMAKE_CURRENT_LIST_DIR})
endif()
