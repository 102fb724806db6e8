# Every test has a HOME of its own, <build>/testhome/<test>, emptied and made anew by a fixture
# test ("home:<test>") before the test runs, so that tests running side by side never see
# each other's settings. PoCL's kernel cache stays shared: each home's ~/.cache/pocl links to
# <build>/testhome/.cache/pocl (where POCL_CACHE_DIR is set, as scripts/test.sh does, PoCL
# uses that instead). The XDG folders of the caller's environment are dropped, so that they
# follow the test's HOME.
#
# brivanto_test_homes(): gives every test of the calling folder its home, at the end of the
# folder's CMakeLists.txt, also those added by hand after the call. A test whose ENVIRONMENT
# sets HOME to <build>/testhome, or no HOME at all, gets its own; one that sets HOME elsewhere
# keeps it. The test helpers of tests/CMakeLists.txt call it; a folder that adds tests without
# them calls it once itself.
#
# Script mode (the fixture): cmake -DHOME=<folder> -DSHARED=<testhome> -P testhome.cmake
if(CMAKE_SCRIPT_MODE_FILE)
  # Only ever a folder directly in the shared one.
  get_filename_component(parent "${HOME}" DIRECTORY)
  if(NOT SHARED OR NOT parent STREQUAL SHARED)
    message(FATAL_ERROR "testhome.cmake: HOME must be a folder directly in '${SHARED}', not '${HOME}'")
  endif()
  file(REMOVE_RECURSE "${HOME}")
  file(MAKE_DIRECTORY "${HOME}/.cache" "${SHARED}/.cache/pocl")
  file(CREATE_LINK "${SHARED}/.cache/pocl" "${HOME}/.cache/pocl" SYMBOLIC)
  return()
endif()

function(brivanto_test_homes)
  get_property(scheduled DIRECTORY PROPERTY BRIVANTO_TEST_HOMES_SCHEDULED)
  if(NOT scheduled)
    set_property(DIRECTORY PROPERTY BRIVANTO_TEST_HOMES_SCHEDULED TRUE)
    cmake_language(DEFER CALL _brivanto_give_test_homes)
  endif()
endfunction()

function(_brivanto_give_test_homes)
  set(shared ${CMAKE_BINARY_DIR}/testhome)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} ENVIRONMENT environment)
    if(environment STREQUAL "NOTFOUND")
      set(environment "")
    endif()
    set(kept "")
    set(own FALSE)
    foreach(entry IN LISTS environment)
      if(entry MATCHES "^HOME=" AND NOT entry STREQUAL "HOME=${shared}")
        set(own TRUE)
      endif()
      if(NOT entry STREQUAL "HOME=${shared}")
        list(APPEND kept "${entry}")
      endif()
    endforeach()
    if(own)
      continue()
    endif()
    set(home ${shared}/${test})
    list(APPEND kept "HOME=${home}")
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${kept}")
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION
      XDG_CONFIG_HOME=unset: XDG_DATA_HOME=unset: XDG_CACHE_HOME=unset: XDG_STATE_HOME=unset:)
    set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED home:${test})
    add_test(NAME home:${test} COMMAND ${CMAKE_COMMAND} -DHOME=${home} -DSHARED=${shared}
             -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
    get_test_property(${test} LABELS labels)
    if(labels STREQUAL "NOTFOUND")
      set(labels "")
    endif()
    set_tests_properties(home:${test} PROPERTIES FIXTURES_SETUP home:${test} LABELS "${labels}")
  endforeach()
endfunction()
