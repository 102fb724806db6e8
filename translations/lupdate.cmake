# Extracts the program's translatable texts with lupdate.
#   -DSOURCE_DIR=<repository> -DLUPDATE=<lupdate> and either
#   -DTS_DIR=<folder>: updates every brivanto_*.ts there (texts no longer in the code are
#                      dropped), or
#   -DOUT_TS=<file>:   writes the extracted texts into a fresh file.
# The program's folders are the repository's top-level folders with a CMakeLists.txt,
# except tests, bench and translations; new folders are picked up without a change here.
foreach(var SOURCE_DIR LUPDATE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "lupdate.cmake: ${var} is not set")
  endif()
endforeach()

file(GLOB entries RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(dirs "")
foreach(entry ${entries})
  if(IS_DIRECTORY ${SOURCE_DIR}/${entry} AND EXISTS ${SOURCE_DIR}/${entry}/CMakeLists.txt
     AND NOT entry MATCHES "^(tests|bench|translations|cmake)$")
    list(APPEND dirs ${SOURCE_DIR}/${entry})
  endif()
endforeach()

if(DEFINED OUT_TS)
  set(targets ${OUT_TS})
  file(REMOVE ${OUT_TS})
  set(extra "")
elseif(DEFINED TS_DIR)
  file(GLOB targets ${TS_DIR}/brivanto_*.ts)
  set(extra -no-obsolete)
else()
  message(FATAL_ERROR "lupdate.cmake: set TS_DIR or OUT_TS")
endif()

execute_process(
  COMMAND ${LUPDATE} -silent -locations none -no-ui-lines -extensions cpp,h
          -I ${SOURCE_DIR} ${extra} ${dirs} -ts ${targets}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${result}")
endif()
