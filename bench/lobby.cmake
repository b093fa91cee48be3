# Die Lobby bei 200 Spielern und 60 Tischen (brix_bench_lobby).
add_executable(brix_bench_lobby ${CMAKE_CURRENT_SOURCE_DIR}/LobbyBench.cpp)
target_link_libraries(brix_bench_lobby PRIVATE brix_net benchmark::benchmark benchmark::benchmark_main)
