# The `sounds` target: every recipe under assets/sound becomes a clip under assets/sound of the build folder.

pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisenc vorbisfile vorbis ogg)
pkg_check_modules(EBUR128 REQUIRED IMPORTED_TARGET libebur128)

add_library(synthesiser STATIC
  tools/sound/clip_file.cpp
  tools/sound/harmony.cpp
  tools/sound/instruments.cpp
  tools/sound/loudness.cpp
  tools/sound/mixer.cpp
  tools/sound/recipe.cpp
  tools/sound/samples.cpp
  tools/sound/voice.cpp)
target_link_libraries(synthesiser PRIVATE PkgConfig::VORBIS PkgConfig::EBUR128)

add_executable(synthesise tools/sound/synthesise.cpp)
target_link_libraries(synthesise PRIVATE synthesiser)

add_executable(check_clips tools/sound/check_clips.cpp)
target_link_libraries(check_clips PRIVATE synthesiser)

# Adds a command for each recipe in `folder`, and appends the clips that they make to `sound_clips`.
function(synthesise_folder folder extension)
  set(destination ${PROJECT_BINARY_DIR}/assets/sound/${folder})
  file(GLOB recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sound/${folder}/*.recipe)
  foreach(recipe IN LISTS recipes)
    cmake_path(GET recipe STEM name)
    set(clip ${destination}/${name}.${extension})
    add_custom_command(
      OUTPUT ${clip}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${destination}
      COMMAND synthesise ${recipe} ${clip}
      DEPENDS synthesise ${recipe}
      COMMENT "Synthesising ${folder}/${name}"
      VERBATIM)
    list(APPEND sound_clips ${clip})
  endforeach()
  set(sound_clips ${sound_clips} PARENT_SCOPE)
endfunction()

synthesise_folder(effects wav)
synthesise_folder(music ogg)
add_custom_target(sounds ALL DEPENDS ${sound_clips})

enable_testing()
add_test(NAME sound_clips COMMAND check_clips ${PROJECT_SOURCE_DIR}/assets/sound ${sound_clips})
