# Die Lobby bei 200 Spielern und 60 Tischen (brix_bench_lobby): der Verteiler
# allein und die Anmeldung an einem echten ngircd mit 200 Spielern.
add_executable(brix_bench_lobby ${CMAKE_CURRENT_SOURCE_DIR}/LobbyBench.cpp)
brix_include_wurzel(brix_bench_lobby tests)
target_link_libraries(brix_bench_lobby PRIVATE brix_net benchmark::benchmark benchmark::benchmark_main Qt6::Network)
