# Installation into the program folder (cmake --install build --prefix FOLDER):
# the executable, and the password file with the initial password only when
# the folder has none, so a changed password survives every update. Nothing
# else of the folder is written.
install(TARGETS morvanti RUNTIME DESTINATION .)
install(CODE "
  set(_pwd \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/unins000.dll\")
  if(EXISTS \"\${_pwd}\")
    message(STATUS \"Kept: \${_pwd}\")
  else()
    file(INSTALL \"${CMAKE_CURRENT_SOURCE_DIR}/app/unins000.dll\" DESTINATION \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  endif()
")

# Renders the desktop icons from the program's own artwork (used by
# scripts/installa.sh; not installed into the program folder).
add_executable(morvanti_icone app/Icone.cpp)
target_link_libraries(morvanti_icone PRIVATE morvanti_gui)
