# Die erste Stimme nach Sagen im Tischfenster (brix_bench_ton); braucht ein
# Ausgabegerät, sonst meldet es das und misst nichts.
add_executable(brix_bench_ton ${CMAKE_CURRENT_SOURCE_DIR}/TonBench.cpp)
target_link_libraries(brix_bench_ton PRIVATE brix_ui brix_sound brix_flow brix_settings brix_core
  benchmark::benchmark)
target_compile_definitions(brix_bench_ton PRIVATE BRIX_TONORDNER="${BRIX_TONORDNER}")
add_dependencies(brix_bench_ton brix_stimmen)
