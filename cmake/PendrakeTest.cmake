# SPDX-FileCopyrightText: 2026 The Pendrake developers
# SPDX-License-Identifier: GPL-3.0-or-later
# pendrake_add_test(NAME name SOURCES a.cpp ... LIBS pendrake_x ...)
# One QtTest executable, run by CTest offscreen, in UTC, with a pinned locale.
function(pendrake_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE pendrake_testsupport ${T_LIBS} Qt6::Test)
  pendrake_window_headers(${T_NAME})
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;LANG=en_US.UTF-8;LC_ALL=C.UTF-8;LANGUAGE=;PENDRAKE_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    TIMEOUT 300)
endfunction()
