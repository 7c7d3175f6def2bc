# Every header under src/ compiles on its own, without the precompiled header
# the build adds: one source per header that includes it (twice, which also
# shows a missing include guard), compiled but never linked, by the target
# check_headers (scripts/check-headers, which scripts/test runs). Ninja
# recompiles only the sources whose header or its includes changed, and the
# compiler cache serves a fresh clone, so a run after the first costs little.
file(GLOB_RECURSE STRIDERA_HEADERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.h)
set(STRIDERA_HEADER_SOURCES "")
foreach(header ${STRIDERA_HEADERS})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${header})
  string(MAKE_C_IDENTIFIER ${rel} id)
  set(source ${CMAKE_BINARY_DIR}/headers/${id}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${rel}\"\n#include \"${rel}\"\n")
  list(APPEND STRIDERA_HEADER_SOURCES ${source})
endforeach()
add_library(check_headers OBJECT EXCLUDE_FROM_ALL ${STRIDERA_HEADER_SOURCES})
target_include_directories(check_headers PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(check_headers PRIVATE stridera_deps stridera_audio_deps stridera_net_deps)
# Only the compiler's view of the header matters: no optimisation, no debug
# information.
target_compile_options(check_headers PRIVATE -O0 -g0)
