# The HOME a test runs with: cmake -DEXPECTED=<folder> [-DFRESH=1] -P checkhome.cmake. HOME must
# be EXPECTED. FRESH: it holds nothing but the link .cache/pocl to the shared kernel cache, and
# no XDG folder of the caller's environment is left. Then a settings file is written there,
# which a fresh home of the next run must not hold.
cmake_minimum_required(VERSION 3.25)  # the glob lists the link, never what it leads to
if(NOT "$ENV{HOME}" STREQUAL "${EXPECTED}")
  message(FATAL_ERROR "HOME is '$ENV{HOME}', expected '${EXPECTED}'")
endif()
if(FRESH)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "$ENV{HOME}" "$ENV{HOME}/*")
  if(NOT entries STREQUAL ".cache;.cache/pocl")
    message(FATAL_ERROR "HOME not fresh: ${entries}")
  endif()
  if(NOT IS_SYMLINK "$ENV{HOME}/.cache/pocl")
    message(FATAL_ERROR "$ENV{HOME}/.cache/pocl is not the link to the shared kernel cache")
  endif()
  foreach(variable XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME)
    if(DEFINED ENV{${variable}})
      message(FATAL_ERROR "${variable} is set: '$ENV{${variable}}'")
    endif()
  endforeach()
endif()
file(WRITE "$ENV{HOME}/Brivanto/options.ini" "[paths]\nresults=/left/by/an/earlier/run\n")
message(STATUS "HOME $ENV{HOME}")
