# Der Weg einer Karte über die Tischverbindung (brix_bench_net).
add_executable(brix_bench_net ${CMAKE_CURRENT_SOURCE_DIR}/NetzBench.cpp)
target_link_libraries(brix_bench_net PRIVATE brix_net benchmark::benchmark benchmark::benchmark_main)
brix_include_wurzel(brix_bench_net tests)
