# The `assets` target gathers all that the game loads under assets/ of the build folder, which is installed whole.

# Adds a command that copies `source` to `name` among the built assets, and appends the copy to `copied_assets`.
function(copy_asset source name)
  set(copy ${PROJECT_BINARY_DIR}/assets/${name})
  add_custom_command(
    OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    DEPENDS ${source}
    COMMENT "Copying ${name}"
    VERBATIM)
  set(copied_assets ${copied_assets} ${copy} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets
  ${PROJECT_SOURCE_DIR}/assets/levels/* ${PROJECT_SOURCE_DIR}/assets/config/*)
list(FILTER data_files EXCLUDE REGEX "\\.md$")
foreach(name IN LISTS data_files)
  copy_asset(${PROJECT_SOURCE_DIR}/assets/${name} ${name})
endforeach()
copy_asset(${MAIN_FONT} fonts/main.otf)

set(icon ${PROJECT_BINARY_DIR}/assets/icon.png)
add_custom_command(
  OUTPUT ${icon}
  COMMAND ${RSVG_CONVERT} --width 256 --height 256 --output ${icon} ${PROJECT_SOURCE_DIR}/assets/art/brand/icon.svg
  DEPENDS ${PROJECT_BINARY_DIR}/assets/art/brand.json
  COMMENT "Drawing the desktop icon"
  VERBATIM)

add_custom_target(assets ALL DEPENDS ${copied_assets} ${icon})
add_dependencies(assets art sounds)

install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/tarnwick)
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/tarnwick.desktop DESTINATION share/applications)
install(FILES ${icon} DESTINATION share/icons/hicolor/256x256/apps RENAME tarnwick.png)
