# Memo alarms: one alarm check over 32767 memos, and the CPU an open memo pad uses for
# its checks.
if(TARGET pendrake_testsupport)
  add_executable(bench_alarms ${CMAKE_CURRENT_LIST_DIR}/alarms_bench.cpp)
  target_link_libraries(bench_alarms PRIVATE pendrake_memos pendrake_testsupport benchmark::benchmark)
  target_include_directories(bench_alarms PRIVATE ${CMAKE_CURRENT_LIST_DIR})
endif()
