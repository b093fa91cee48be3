# Messprogramm des Computerspielers.
add_executable(brix_bench_ai ${CMAKE_CURRENT_SOURCE_DIR}/KIBench.cpp)
target_link_libraries(brix_bench_ai PRIVATE brix_ai brix_core benchmark::benchmark benchmark::benchmark_main)
