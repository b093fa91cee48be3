# brix-skat: das Programm mit dem Tischfenster und dem Spielablauf.
# Das Programm selbst (alles außer der Befehlszeile) ist eine Bibliothek: die
# Fenstertests starten es auf demselben Weg wie main().
add_library(brix_fensterprogramm STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/gui/Fensterprogramm.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gui/Bildschirmfotos.cpp
)
brix_include_wurzel(brix_fensterprogramm app)
target_link_libraries(brix_fensterprogramm PUBLIC brix_ui brix_net brix_flow brix_settings brix_ai brix_core Qt6::Widgets)

add_executable(brix-skat
  ${CMAKE_CURRENT_SOURCE_DIR}/gui/main.cpp
)
brix_include_wurzel(brix-skat app)
target_link_libraries(brix-skat PRIVATE brix_fensterprogramm)

# Installation: das Programm mit seinen Stimmen und Geräuschen in einen
# eigenen Ordner (es findet sie neben sich), dazu ein Verweis in bin/.
set(BRIX_PROGRAMMORDNER lib/brix-skat CACHE STRING "Programmordner unter dem Installationspräfix")
install(TARGETS brix-skat brix-skat-cli RUNTIME DESTINATION ${BRIX_PROGRAMMORDNER})
# Die Floskeln des Chats liegen neben dem Programm (beim ersten Start legt es sie
# sonst selbst an, wo es schreiben darf).
install(FILES ${CMAKE_SOURCE_DIR}/ui/Floskeln.txt DESTINATION ${BRIX_PROGRAMMORDNER})
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  foreach(p brix-skat brix-skat-cli)
    file(CREATE_LINK \"../${BRIX_PROGRAMMORDNER}/\${p}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/\${p}\" SYMBOLIC)
  endforeach()")
