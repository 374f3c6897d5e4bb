# SPDX-FileCopyrightText: 2026 The Pendrake developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Memo alarms: one alarm check over 32767 memos, the CPU an open memo pad uses for its
# checks, and the check without the memo pad (in process, and `pendrake --background`).
if(TARGET pendrake_testsupport)
  add_executable(bench_alarms ${CMAKE_CURRENT_LIST_DIR}/alarms_bench.cpp)
  target_link_libraries(bench_alarms PRIVATE pendrake_memos pendrake_alarms_core
    pendrake_testsupport benchmark::benchmark Qt6::Test)
  target_include_directories(bench_alarms PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_compile_definitions(bench_alarms PRIVATE PENDRAKE_EXE="$<TARGET_FILE:pendrake>")
  add_dependencies(bench_alarms pendrake)
endif()
