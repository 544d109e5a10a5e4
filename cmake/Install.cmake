# The game looks for its data in ../share/vurna-dravelon, so it runs from any prefix.
install(TARGETS vurna-dravelon DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/movies site DESTINATION share/vurna-dravelon)
install(FILES assets/shell/icon.svg DESTINATION share/icons/hicolor/scalable/apps
  RENAME vurna-dravelon.svg)
install(FILES assets/linux-libertine-licence.txt DESTINATION share/doc/vurna-dravelon)

# The entry names the executable in full, and the prefix is known only when installing.
set(entry ${PROJECT_BINARY_DIR}/vurna-dravelon.desktop)
install(CODE "
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  configure_file(\"${PROJECT_SOURCE_DIR}/app/vurna-dravelon.desktop.in\" \"${entry}\" @ONLY)")
install(FILES ${entry} DESTINATION share/applications)
