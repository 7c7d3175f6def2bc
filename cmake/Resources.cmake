# Copies the resource folders beside the executable. Generated resources are
# added here by their generators' targets as they appear; stridera_resources
# stands for all of them (the fuzz targets read them as the program does).
add_custom_target(stridera_resources)
# The fuzz build compiles the generators with the sanitizers: what they keep
# until they exit is no fault of a reader.
set(STRIDERA_RUN_GENERATOR)
if(STRIDERA_FUZZ)
  set(STRIDERA_RUN_GENERATOR ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0)
endif()
foreach(dir bitmaps data Fonts)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${dir})
    add_custom_target(resources_${dir} ALL
      COMMAND ${CMAKE_COMMAND} -E copy_directory
              ${CMAKE_SOURCE_DIR}/${dir} ${CMAKE_BINARY_DIR}/${dir})
    add_dependencies(stridera_resources resources_${dir})
  endif()
endforeach()

# The CJK face of the Chinese interface, registered with the private fonts
# at start; the named Chinese face falls back to it glyph by glyph.
set(STRIDERA_CJK_FONT /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
if(EXISTS ${STRIDERA_CJK_FONT})
  configure_file(${STRIDERA_CJK_FONT} ${CMAKE_BINARY_DIR}/Fonts/wqy-microhei.ttc COPYONLY)
endif()

# Performer markers (bitmaps/Markers) and highlighters (bitmaps/Highlighter):
# drawn from DejaVu Sans Bold and plain outlines by our own generator, the
# same bytes on every build.
find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)
add_executable(generate_markers ${CMAKE_SOURCE_DIR}/tools/markers/GenerateMarkers.cpp
  ${CMAKE_SOURCE_DIR}/tools/common/PngFile.cpp)
target_link_libraries(generate_markers PRIVATE Freetype::Freetype PNG::PNG)
set(STRIDERA_MARKER_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(STRIDERA_MARKER_STAMP ${CMAKE_BINARY_DIR}/bitmaps/Markers/X3.png
                          ${CMAKE_BINARY_DIR}/bitmaps/Highlighter/HiCircle.png)
add_custom_command(OUTPUT ${STRIDERA_MARKER_STAMP}
  COMMAND ${STRIDERA_RUN_GENERATOR} $<TARGET_FILE:generate_markers> ${STRIDERA_MARKER_FONT} ${CMAKE_BINARY_DIR}/bitmaps
  DEPENDS generate_markers ${STRIDERA_MARKER_FONT}
  COMMENT "Generating the performer markers")
add_custom_target(resources_markers ALL DEPENDS ${STRIDERA_MARKER_STAMP})
add_dependencies(stridera_resources resources_markers)

# Interface images (bitmaps/Interface, Tools, Toggles, Timeline, Playback,
# EventTools, Wizard): the skinned controls, bars and pictograms, drawn by our
# own generator, the same bytes on every build.
add_executable(generate_interface
  ${CMAKE_SOURCE_DIR}/tools/interface/GenerateInterface.cpp
  ${CMAKE_SOURCE_DIR}/tools/interface/Canvas.cpp
  ${CMAKE_SOURCE_DIR}/tools/interface/Icons.cpp
  ${CMAKE_SOURCE_DIR}/tools/interface/ImageFiles.cpp
  ${CMAKE_SOURCE_DIR}/tools/common/PngFile.cpp)
target_link_libraries(generate_interface PRIVATE Freetype::Freetype PNG::PNG)
target_compile_options(generate_interface PRIVATE -Wall -Wextra)
set(STRIDERA_INTERFACE_STAMP ${CMAKE_BINARY_DIR}/bitmaps/Wizard/wizDivider.gif)
add_custom_command(OUTPUT ${STRIDERA_INTERFACE_STAMP}
  COMMAND ${STRIDERA_RUN_GENERATOR} $<TARGET_FILE:generate_interface> ${STRIDERA_MARKER_FONT} ${CMAKE_BINARY_DIR}/bitmaps
  DEPENDS generate_interface ${STRIDERA_MARKER_FONT}
  COMMENT "Generating the interface images")
add_custom_target(resources_interface ALL DEPENDS ${STRIDERA_INTERFACE_STAMP})
add_dependencies(stridera_resources resources_interface)

# The field scene's images (sky boxes, dot, field numbers, marbles, canvas
# overlays and mip chains) and the equipment list with its pictures: our own
# generator, the same bytes on every build.
find_package(JPEG REQUIRED)
add_executable(generate_scene ${CMAKE_SOURCE_DIR}/tools/scene/GenerateScene.cpp
  ${CMAKE_SOURCE_DIR}/tools/common/JpegFile.cpp
  ${CMAKE_SOURCE_DIR}/tools/common/PngFile.cpp
  ${CMAKE_SOURCE_DIR}/tools/common/TgaFile.cpp)
target_link_libraries(generate_scene PRIVATE Freetype::Freetype PNG::PNG JPEG::JPEG)
set(STRIDERA_SCENE_STAMP ${CMAKE_BINARY_DIR}/bitmaps/Equipment/Equipment.cfg)
add_custom_command(OUTPUT ${STRIDERA_SCENE_STAMP}
  COMMAND ${STRIDERA_RUN_GENERATOR} $<TARGET_FILE:generate_scene> ${STRIDERA_MARKER_FONT} ${CMAKE_BINARY_DIR}/bitmaps
  DEPENDS generate_scene ${STRIDERA_MARKER_FONT}
  COMMENT "Generating the field scene images")
add_custom_target(resources_scene ALL DEPENDS ${STRIDERA_SCENE_STAMP})
add_dependencies(stridera_resources resources_scene)

# Character models (data/: the marker, both kinds' halves, their equipment
# and parts lists), the equipment materials and the default uniforms
# (Uniforms/): our own generator writing through Cal3D's saver, the same
# bytes on every build.
file(GLOB STRIDERA_MODELGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/modelgen/*.cpp)
add_executable(generate_models ${STRIDERA_MODELGEN_SOURCES}
  ${CMAKE_SOURCE_DIR}/tools/common/JpegFile.cpp
  ${CMAKE_SOURCE_DIR}/tools/common/PngFile.cpp
  ${CMAKE_SOURCE_DIR}/tools/common/TgaFile.cpp)
target_link_libraries(generate_models PRIVATE PkgConfig::CAL3D PNG::PNG JPEG::JPEG)
target_compile_options(generate_models PRIVATE -Wall -Wextra)
set(STRIDERA_MODELS_STAMP ${CMAKE_BINARY_DIR}/data/models.stamp)
add_custom_command(OUTPUT ${STRIDERA_MODELS_STAMP}
  COMMAND ${STRIDERA_RUN_GENERATOR} $<TARGET_FILE:generate_models> ${CMAKE_BINARY_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${STRIDERA_MODELS_STAMP}
  DEPENDS generate_models
  COMMENT "Generating the character models and default uniforms")
add_custom_target(resources_models ALL DEPENDS ${STRIDERA_MODELS_STAMP})
add_dependencies(stridera_resources resources_models)

# The drum and flag resources (bitmaps/Equipment: the tenor's alpha map, the
# default banner, the flag shapes, the editors' template packages) and the
# default drum set and flag (Drums/, Flags/): images drawn here and packages
# written by the program's own writers at a fixed date, the same bytes on
# every build.
add_executable(generate_packages ${CMAKE_SOURCE_DIR}/tools/packages/GeneratePackages.cpp
  ${CMAKE_SOURCE_DIR}/tools/common/JpegFile.cpp
  ${CMAKE_SOURCE_DIR}/tools/common/PngFile.cpp
  ${CMAKE_SOURCE_DIR}/tools/common/TgaFile.cpp)
target_link_libraries(generate_packages PRIVATE stridera_lib PNG::PNG JPEG::JPEG)
target_include_directories(generate_packages PRIVATE ${CMAKE_SOURCE_DIR}/src)
set(STRIDERA_PACKAGES_STAMP ${CMAKE_BINARY_DIR}/bitmaps/Equipment/DefaultDrumSet.drum
                            ${CMAKE_BINARY_DIR}/bitmaps/Equipment/DefaultFlag.flag
                            "${CMAKE_BINARY_DIR}/Drums/Brellum Blue.drum"
                            ${CMAKE_BINARY_DIR}/Flags/Flag1.flag)
add_custom_command(OUTPUT ${STRIDERA_PACKAGES_STAMP}
  COMMAND ${STRIDERA_RUN_GENERATOR} $<TARGET_FILE:generate_packages> ${CMAKE_BINARY_DIR}
  DEPENDS generate_packages
  COMMENT "Generating the drum and flag resources")
add_custom_target(resources_packages ALL DEPENDS ${STRIDERA_PACKAGES_STAMP})
add_dependencies(stridera_resources resources_packages)
