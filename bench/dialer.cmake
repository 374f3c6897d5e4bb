# SPDX-FileCopyrightText: 2026 The Pendrake developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Dialer on 100000 address records: opening the window and filling its grid for "All"
# and for a user; the CPU the modem wait takes while a modem on a pty never answers.
if(TARGET pendrake_testsupport)
  add_executable(bench_dialer ${CMAKE_CURRENT_LIST_DIR}/dialer_bench.cpp)
  target_link_libraries(bench_dialer PRIVATE pendrake_dialer pendrake_testsupport benchmark::benchmark)
  target_include_directories(bench_dialer PRIVATE ${CMAKE_CURRENT_LIST_DIR})
endif()
