# Compiles the interface catalogues: po/<lang>.po becomes
# Translations/<lang>/Stridera.mo beside the executable. The test catalogues
# in po/test go beside the test executables only; they are never shipped.
find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)

function(stridera_compile_catalogues po_dir output_dir target)
  file(GLOB catalogues CONFIGURE_DEPENDS ${po_dir}/*.po)
  set(outputs)
  foreach(po ${catalogues})
    get_filename_component(lang ${po} NAME_WE)
    set(mo ${output_dir}/Translations/${lang}/Stridera.mo)
    add_custom_command(OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}/Translations/${lang}
      COMMAND ${MSGFMT_EXECUTABLE} --check -o ${mo} ${po}
      DEPENDS ${po}
      COMMENT "Compiling the ${lang} catalogue")
    list(APPEND outputs ${mo})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

stridera_compile_catalogues(${CMAKE_SOURCE_DIR}/po ${CMAKE_BINARY_DIR} translations)
if(STRIDERA_TESTS)
  stridera_compile_catalogues(${CMAKE_SOURCE_DIR}/po/test ${CMAKE_BINARY_DIR}/tests test_translations)
endif()
