# Messprogramm der Regellisten des Kartenspiels (Farbspiel und Grand).
# Solange brix_ai die Quellen ai/Spiel*.cpp noch nicht enthält, werden sie hier
# mit übersetzt.
get_target_property(_brix_ai_q brix_ai SOURCES)
file(GLOB _spiel_q CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/ai/Spiel*.cpp)
set(_spiel_zusatz)
foreach(_q IN LISTS _spiel_q)
  get_filename_component(_n ${_q} NAME)
  list(FIND _brix_ai_q ${_n} _i)
  if(_i EQUAL -1)
    list(APPEND _spiel_zusatz ${_q})
  endif()
endforeach()
add_executable(brix_bench_ai_spiel ${CMAKE_CURRENT_SOURCE_DIR}/SpielBench.cpp ${_spiel_zusatz})
target_link_libraries(brix_bench_ai_spiel PRIVATE brix_ai brix_core benchmark::benchmark benchmark::benchmark_main)
