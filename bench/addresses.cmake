# SPDX-FileCopyrightText: 2026 The Pendrake developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Records window on 100000 address records over 100 users and "All": open, View,
# choosing a user, Find, Sort and Delete.
if(TARGET pendrake_testsupport)
  add_executable(bench_addresses ${CMAKE_CURRENT_LIST_DIR}/addresses_bench.cpp)
  target_link_libraries(bench_addresses PRIVATE pendrake_addresses pendrake_testsupport benchmark::benchmark)
  target_include_directories(bench_addresses PRIVATE ${CMAKE_CURRENT_LIST_DIR})
endif()

# vCard import of 10000 cards and export of 100000 records, through the records window.
if(TARGET pendrake_testsupport)
  add_executable(bench_vcard ${CMAKE_CURRENT_LIST_DIR}/vcard_bench.cpp)
  target_link_libraries(bench_vcard PRIVATE pendrake_addresses pendrake_testsupport benchmark::benchmark)
  target_include_directories(bench_vcard PRIVATE ${CMAKE_CURRENT_LIST_DIR})
endif()
