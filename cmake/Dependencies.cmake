# The libraries Stridera builds on, gathered into one interface target.
find_package(PkgConfig REQUIRED)
# The web view (and the web engine under it, a hundred libraries) is linked
# only by the module of its own that the program loads when a dialog first
# shows a web page (src/frame/webview): the start never loads it.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS webview core base)
set(STRIDERA_WEBVIEW_LIBRARIES ${wxWidgets_LIBRARIES})
find_package(wxWidgets 3.2 REQUIRED COMPONENTS gl aui html adv xml core base)
find_package(Boost 1.74 REQUIRED COMPONENTS serialization filesystem)
find_package(OpenGL REQUIRED)
find_package(CURL REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(CAL3D REQUIRED IMPORTED_TARGET cal3d)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
# Ogg Vorbis headers are checked before libsndfile reads them.
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbis ogg)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
# The PDF pages show their texts through pango on the document's cairo
# context (the toolkit's own pango, whose headers the toolkit's do not bring).
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo)
# The computer's wake from sleep is heard on the system bus through GIO's
# D-Bus client (platform/SystemResumeWatch); GTK under the toolkit loads
# GIO at start anyway, and its headers come with GLib's, which cairo's and
# pango's need.
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-2.0)

add_library(stridera_deps INTERFACE)
include(${wxWidgets_USE_FILE})
target_include_directories(stridera_deps INTERFACE ${wxWidgets_INCLUDE_DIRS})
# The documents the program builds hold many small objects and arrays (a
# point, an event): room for 16 members or elements each would make a built
# document many times the size of its text.
target_compile_definitions(stridera_deps INTERFACE ${wxWidgets_DEFINITIONS}
  RAPIDJSON_HAS_STDSTRING=1
  RAPIDJSON_VALUE_DEFAULT_OBJECT_CAPACITY=4
  RAPIDJSON_VALUE_DEFAULT_ARRAY_CAPACITY=4)
target_compile_options(stridera_deps INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(stridera_deps INTERFACE
  ${wxWidgets_LIBRARIES}
  Boost::serialization Boost::filesystem
  OpenGL::GL OpenGL::GLU
  Threads::Threads
  PkgConfig::CAL3D PkgConfig::CAIRO PkgConfig::PANGOCAIRO PkgConfig::GIO)

# Sound (SDL2, libsndfile) and the network (libcurl) are linked only by the
# modules the program loads when it first plays or reads sound or makes a
# transfer (src/platform/audio, src/platform/net): the start never loads the
# forty libraries under them.
add_library(stridera_audio_deps INTERFACE)
target_link_libraries(stridera_audio_deps INTERFACE PkgConfig::SNDFILE PkgConfig::VORBIS PkgConfig::SDL2)
add_library(stridera_net_deps INTERFACE)
target_link_libraries(stridera_net_deps INTERFACE CURL::libcurl)
