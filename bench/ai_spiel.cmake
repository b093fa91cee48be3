# Messprogramm der Regellisten des Kartenspiels (Farbspiel und Grand).
add_executable(brix_bench_ai_spiel ${CMAKE_CURRENT_SOURCE_DIR}/SpielBench.cpp)
target_link_libraries(brix_bench_ai_spiel PRIVATE brix_ai brix_core benchmark::benchmark benchmark::benchmark_main)
