# Ganze Spiele durch den Spielablauf ohne Fenster (brix_bench_flow).
add_executable(brix_bench_flow ${CMAKE_CURRENT_SOURCE_DIR}/FlowBench.cpp)
target_link_libraries(brix_bench_flow PRIVATE brix_flow benchmark::benchmark benchmark::benchmark_main)
