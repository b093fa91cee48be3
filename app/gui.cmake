# brix-skat: das Programm mit dem Tischfenster.
add_executable(brix-skat
  ${CMAKE_CURRENT_SOURCE_DIR}/gui/main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gui/Vorfuehrung.cpp
)
target_link_libraries(brix-skat PRIVATE brix_ui brix_settings brix_ai brix_core Qt6::Widgets)
