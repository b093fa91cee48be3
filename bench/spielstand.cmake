# Laden und Neuzeichnen einer gespeicherten Partie (brix_bench_spielstand).
add_executable(brix_bench_spielstand ${CMAKE_CURRENT_SOURCE_DIR}/SpielstandBench.cpp)
target_link_libraries(brix_bench_spielstand PRIVATE brix_flow benchmark::benchmark benchmark::benchmark_main)
