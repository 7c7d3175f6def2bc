# Copies the resource folders beside the executable. Generated resources are
# added here by their generators' targets as they appear.
foreach(dir bitmaps data Fonts)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${dir})
    add_custom_target(resources_${dir} ALL
      COMMAND ${CMAKE_COMMAND} -E copy_directory
              ${CMAKE_SOURCE_DIR}/${dir} ${CMAKE_BINARY_DIR}/${dir})
  endif()
endforeach()
