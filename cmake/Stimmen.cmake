# Stimmen und Geräusche: beim Bau aus der Stimmliste des Programms erzeugt
# (brix-stimmliste gibt sie aus, scripts/stimmen_erzeugen.sh spricht sie mit
# espeak-ng und macht die Geräusche mit sox) und neben das Programm gelegt:
#   <Programmordner>/stimmen/maennlich2, stimmen/weiblich, stimmen/maennlich
#   <Programmordner>/geraeusche
# Nichts davon liegt im Quellbaum.
find_program(BRIX_ESPEAK espeak-ng)
find_program(BRIX_SOX sox)
if(NOT BRIX_ESPEAK OR NOT BRIX_SOX)
  message(FATAL_ERROR "Die Stimmen brauchen espeak-ng und sox (scripts/pakete.sh installiert sie).")
endif()

set(BRIX_TONORDNER ${CMAKE_BINARY_DIR}/app)
set(_brix_liste ${CMAKE_BINARY_DIR}/sound/stimmliste.txt)
set(_brix_stempel ${CMAKE_BINARY_DIR}/sound/stimmen.stempel)

# Die Liste wird bei jedem Bau geprüft, aber nur bei einer Änderung neu
# geschrieben; die Dateien entstehen nur, wenn sich die Liste oder das Skript
# geändert hat (und auch dann nur die geänderten).
add_custom_command(
  OUTPUT ${_brix_liste}
  COMMAND brix-stimmliste ${_brix_liste}
  DEPENDS brix-stimmliste
  COMMENT "Stimmliste"
  VERBATIM)
add_custom_command(
  OUTPUT ${_brix_stempel}
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/stimmen_erzeugen.sh ${_brix_liste} ${BRIX_TONORDNER}
  COMMAND ${CMAKE_COMMAND} -E touch ${_brix_stempel}
  DEPENDS ${_brix_liste} ${CMAKE_SOURCE_DIR}/scripts/stimmen_erzeugen.sh
  COMMENT "Stimmen und Geräusche (espeak-ng, sox)"
  VERBATIM)
add_custom_target(brix_stimmen ALL DEPENDS ${_brix_stempel})
if(TARGET brix-skat)
  add_dependencies(brix-skat brix_stimmen)
endif()

# Installiert neben das Programm (app/gui.cmake legt es nach BRIX_PROGRAMMORDNER).
install(DIRECTORY ${BRIX_TONORDNER}/stimmen ${BRIX_TONORDNER}/geraeusche
        DESTINATION ${BRIX_PROGRAMMORDNER}
        PATTERN ".erzeugt" EXCLUDE)
