# SPDX-FileCopyrightText: 2026 The Pendrake developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the launcher beside a minimal Qt Widgets program, both as processes.
add_executable(bench_app_minimal ${CMAKE_CURRENT_LIST_DIR}/app_minimal.cpp)
target_link_libraries(bench_app_minimal PRIVATE Qt6::Widgets)

add_executable(bench_app_startup ${CMAKE_CURRENT_LIST_DIR}/app_startup.cpp)
target_link_libraries(bench_app_startup PRIVATE benchmark::benchmark)
target_compile_definitions(bench_app_startup PRIVATE
  PENDRAKE_EXE="$<TARGET_FILE:pendrake>"
  APP_MINIMAL_EXE="$<TARGET_FILE:bench_app_minimal>")
add_dependencies(bench_app_startup pendrake bench_app_minimal)
