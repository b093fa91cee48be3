# Jedes Ziel sieht nur die Köpfe dessen, was es linkt. Statt der Quellwurzel
# bekommt jedes Ziel eine eigene Include-Wurzel im Bauordner
# (inc/<ziel>/<ordner> verweist auf den Quellordner), die es an seine Nutzer
# weitergibt. So bleibt jedes #include "core/Tisch.h", wie es ist, und der Kopf
# einer Schicht, die ein Ziel nicht linkt, wird gar nicht erst gefunden: die
# Schichten prüft der Bau.
#
#   brix_include_wurzel(<ziel> <ordner>...)
function(brix_include_wurzel ziel)
  set(wurzel ${CMAKE_BINARY_DIR}/inc/${ziel})
  foreach(ordner ${ARGN})
    set(verweis ${wurzel}/${ordner})
    get_filename_component(eltern ${verweis} DIRECTORY)
    file(MAKE_DIRECTORY ${eltern})
    if(NOT IS_SYMLINK ${verweis})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${ordner} ${verweis} SYMBOLIC)
    endif()
  endforeach()
  get_target_property(art ${ziel} TYPE)
  if(art STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${ziel} INTERFACE ${wurzel})
  elseif(art STREQUAL "EXECUTABLE")
    target_include_directories(${ziel} PRIVATE ${wurzel})
  else()
    target_include_directories(${ziel} PUBLIC ${wurzel})
  endif()
endfunction()
