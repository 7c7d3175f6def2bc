# Batches of sources (unity build) that name their sources relative to the
# project folder, so that the same sources give the same batch in any clone and
# the compiler cache serves a clone in another folder too.
#
#   stridera_batches(<out_var> <name> <sources...>)
#
# Sets <out_var> to the batch files (and the sources that must stay on their
# own: those that include the archive library's implementation files, whose
# templates would otherwise be instantiated again for the files after them).
function(stridera_batches out name)
  set(result "")
  set(content "")
  set(count 0)
  set(index 0)
  foreach(src ${ARGN})
    file(STRINGS ${src} impl REGEX "#include <boost/.*\\.ipp>")
    if(impl)
      list(APPEND result ${src})
      continue()
    endif()
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${src})
    string(APPEND content "#include \"${rel}\"\n")
    math(EXPR count "${count} + 1")
    if(count EQUAL STRIDERA_UNITY_BATCH)
      set(batch ${CMAKE_BINARY_DIR}/batches/${name}_${index}.cpp)
      file(CONFIGURE OUTPUT ${batch} CONTENT "${content}")
      list(APPEND result ${batch})
      set(content "")
      set(count 0)
      math(EXPR index "${index} + 1")
    endif()
  endforeach()
  if(count GREATER 0)
    set(batch ${CMAKE_BINARY_DIR}/batches/${name}_${index}.cpp)
    file(CONFIGURE OUTPUT ${batch} CONTENT "${content}")
    list(APPEND result ${batch})
  endif()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
