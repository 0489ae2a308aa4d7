# `cmake --install` puts the game in <prefix>/bin, its content in <prefix>/share/emberline, and adds a menu entry.
install(TARGETS emberline DESTINATION bin)
foreach(folder fonts pages resources streaming)
  install(DIRECTORY ${baked_content}/${folder} DESTINATION share/emberline OPTIONAL)
endforeach()
install(FILES ${baked_content}/icon.png DESTINATION share/emberline)

# The entry is written while installing, because --prefix is not known before.
install(CODE "
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  configure_file(\"${CMAKE_SOURCE_DIR}/cmake/emberline.desktop.in\" \"${CMAKE_BINARY_DIR}/emberline.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/emberline.desktop DESTINATION share/applications)
