# Records window on 100000 address records over 100 users and "All": open, View,
# choosing a user, Find, Sort and Delete.
if(TARGET pendrake_testsupport)
  add_executable(bench_addresses ${CMAKE_CURRENT_LIST_DIR}/addresses_bench.cpp)
  target_link_libraries(bench_addresses PRIVATE pendrake_addresses pendrake_testsupport benchmark::benchmark)
  target_include_directories(bench_addresses PRIVATE ${CMAKE_CURRENT_LIST_DIR})
endif()
