# The program's bundle: bin/ (the executable) beside the data folders images/, textures/,
# settings/, translations/ and help/. The build tree holds it under ${BRIVANTO_BUNDLE_DIR};
# `cmake --install` lays out the same folders under the install prefix.
#
# brivanto_bundle_files(<folder> <file>...): copies source data files into <folder> of the
#   build tree's bundle and installs them into <folder>.
# brivanto_bundle_generated(<folder> <target> <file>...): files that <target> writes into
#   ${BRIVANTO_BUNDLE_DIR}/<folder>; they are built with the bundle and installed.
# The target brivanto_bundle builds every folder; the program and the tests that read
# bundle files depend on it.
set(BRIVANTO_BUNDLE_DIR ${CMAKE_BINARY_DIR}/bundle)
add_custom_target(brivanto_bundle ALL)

function(brivanto_bundle_files folder)
  set(outputs "")
  foreach(file ${ARGN})
    get_filename_component(abs ${file} ABSOLUTE)
    get_filename_component(name ${file} NAME)
    set(out ${BRIVANTO_BUNDLE_DIR}/${folder}/${name})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${abs} ${out}
      DEPENDS ${abs}
      VERBATIM)
    list(APPEND outputs ${out})
    install(FILES ${abs} DESTINATION ${folder})
  endforeach()
  get_property(count GLOBAL PROPERTY BRIVANTO_BUNDLE_COUNT)
  if(NOT count)
    set(count 0)
  endif()
  math(EXPR count "${count} + 1")
  set_property(GLOBAL PROPERTY BRIVANTO_BUNDLE_COUNT ${count})
  add_custom_target(brivanto_bundle_${folder}_${count} DEPENDS ${outputs})
  add_dependencies(brivanto_bundle brivanto_bundle_${folder}_${count})
endfunction()

function(brivanto_bundle_generated folder target)
  add_dependencies(brivanto_bundle ${target})
  install(FILES ${ARGN} DESTINATION ${folder})
endfunction()
