# brix-skat-cli: Selbstspiel und Nachspielen von Protokollen, ohne Fenster.
add_executable(brix-skat-cli
  ${CMAKE_CURRENT_SOURCE_DIR}/cli/main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/cli/Selbstspiel.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/cli/IssNachspielen.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/cli/Arena.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/cli/Tischspiel.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/cli/Lobbyspiel.cpp
)
brix_include_wurzel(brix-skat-cli app)
target_link_libraries(brix-skat-cli PRIVATE brix_flow brix_net)
