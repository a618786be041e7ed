# The `art` target: every folder under assets/art becomes an atlas under assets/art of the build folder.
# The `contact-sheets` target draws each folder's sprites side by side, for judging them together.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_path(STB_INCLUDE_DIR stb_rect_pack.h PATH_SUFFIXES stb REQUIRED)
find_file(MAIN_FONT Dosis-ExtraBold.otf
  PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/dosis dosis OTF REQUIRED)

add_library(atlas STATIC tools/atlas/atlas.cpp tools/atlas/drawing.cpp tools/atlas/picture.cpp)
target_include_directories(atlas SYSTEM PRIVATE ${STB_INCLUDE_DIR})
target_link_libraries(atlas PUBLIC PkgConfig::SDL PRIVATE nlohmann_json::nlohmann_json pugixml::pugixml)

add_executable(pack_atlas tools/atlas/pack_atlas.cpp)
target_link_libraries(pack_atlas PRIVATE atlas)

add_executable(contact_sheet EXCLUDE_FROM_ALL tools/atlas/contact_sheet.cpp)
target_link_libraries(contact_sheet PRIVATE atlas)

# Adds the command for a sheet of `rasters`, and appends it to `contact_sheets`.
function(add_contact_sheet name tones rasters)
  set(sheet ${PROJECT_BINARY_DIR}/contact-sheets/${name}.png)
  add_custom_command(
    OUTPUT ${sheet}
    COMMAND contact_sheet ${sheet} ${tones} ${MAIN_FONT} ${rasters}
    DEPENDS contact_sheet ${rasters}
    COMMENT "Drawing the contact sheet of ${name}"
    VERBATIM)
  set(contact_sheets ${contact_sheets} ${sheet} PARENT_SCOPE)
endfunction()

# Adds the commands that draw and pack `folder`, and appends what they make to `atlases` and `contact_sheets`.
function(add_art_folder folder)
  set(raster_folder ${PROJECT_BINARY_DIR}/rasters/${folder})
  file(GLOB drawings CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/art/${folder}/*.svg)
  set(shared ${drawings})
  list(FILTER shared INCLUDE REGEX "/_[^/]*$")
  list(FILTER drawings EXCLUDE REGEX "/_[^/]*$")
  if(NOT drawings)
    return()
  endif()

  file(MAKE_DIRECTORY ${raster_folder})
  foreach(drawing IN LISTS drawings)
    cmake_path(GET drawing STEM LAST_ONLY name)
    set(raster ${raster_folder}/${name}.png)
    add_custom_command(
      OUTPUT ${raster}
      COMMAND ${CMAKE_COMMAND} -DRSVG_CONVERT=${RSVG_CONVERT} -DSVG=${drawing} -DPNG=${raster}
              -P ${PROJECT_SOURCE_DIR}/cmake/rasterise.cmake
      DEPENDS ${drawing} ${shared} ${PROJECT_SOURCE_DIR}/cmake/rasterise.cmake
      COMMENT "Drawing ${folder}/${name}"
      VERBATIM)
    list(APPEND rasters ${raster})
  endforeach()

  # The command names every drawing, so deleting one changes the command and the folder is packed again.
  set(index ${PROJECT_BINARY_DIR}/assets/art/${folder}.json)
  add_custom_command(
    OUTPUT ${index}
    COMMAND pack_atlas ${index} ${raster_folder} ${drawings}
    DEPENDS pack_atlas ${rasters}
    COMMENT "Packing ${folder}"
    VERBATIM)

  add_contact_sheet(${folder} colour "${rasters}")
  if(folder STREQUAL "pieces") # Players who cannot tell the colours apart go by shape and tone.
    add_contact_sheet(${folder}-grey grey "${rasters}")
  endif()
  set(atlases ${atlases} ${index} PARENT_SCOPE)
  set(contact_sheets ${contact_sheets} PARENT_SCOPE)
endfunction()

file(GLOB art_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets/art ${PROJECT_SOURCE_DIR}/assets/art/*)
foreach(folder IN LISTS art_folders)
  add_art_folder(${folder})
endforeach()

add_custom_target(art DEPENDS ${atlases})
add_custom_target(contact-sheets DEPENDS ${contact_sheets})
add_dependencies(contact-sheets art)
