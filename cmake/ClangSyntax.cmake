# The fuzz build compiles the library with clang, which refuses some code
# GCC takes (a lambda capturing a structured binding, for one). The target
# clang_syntax has clang check every library and module source for errors,
# without compiling them, so that the fuzz build cannot break unseen
# (scripts/test builds it whenever clang is installed). Ninja checks again
# only the sources whose files or includes changed since.
find_program(STRIDERA_CLANG_CXX NAMES clang++ clang++-14)
if(NOT STRIDERA_CLANG_CXX)
  return()
endif()

set(stamps "")
# One source, with the definitions and include folders of its target.
function(stridera_clang_syntax target source)
  set(definitions "$<REMOVE_DUPLICATES:$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>>")
  # The system folder stays last, where the compiler looks on its own.
  set(includes "$<FILTER:$<REMOVE_DUPLICATES:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>>,EXCLUDE,^/usr/include/?$>")
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${source})
  string(MAKE_C_IDENTIFIER ${rel} id)
  set(stamp ${CMAKE_BINARY_DIR}/clang-syntax/${id}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${STRIDERA_CLANG_CXX} -fsyntax-only -w -std=c++17 -pthread
            "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},;-D>>"
            "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>"
            -include ${CMAKE_SOURCE_DIR}/src/Precompiled.h
            -MD -MF ${stamp}.d -MT ${stamp} ${source}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${source}
    DEPFILE ${stamp}.d
    COMMENT "clang syntax ${rel}"
    COMMAND_EXPAND_LISTS VERBATIM)
  set(stamps ${stamps} ${stamp} PARENT_SCOPE)
endfunction()

foreach(source ${STRIDERA_BUILD_SOURCES})
  stridera_clang_syntax(stridera_lib ${source})
endforeach()
foreach(module webview:frame/webview audio:platform/audio net:platform/net)
  string(REPLACE ":" ";" parts ${module})
  list(GET parts 0 name)
  list(GET parts 1 folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  foreach(source ${sources})
    stridera_clang_syntax(stridera_${name} ${source})
  endforeach()
endforeach()
add_custom_target(clang_syntax DEPENDS ${stamps})
