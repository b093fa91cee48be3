# brix-skat: das Programm mit dem Tischfenster und dem Spielablauf.
add_executable(brix-skat
  ${CMAKE_CURRENT_SOURCE_DIR}/gui/main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gui/Bildschirmfotos.cpp
)
brix_include_wurzel(brix-skat app)
target_link_libraries(brix-skat PRIVATE brix_ui brix_flow brix_settings brix_ai brix_core Qt6::Widgets)
