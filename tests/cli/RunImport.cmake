# orvelan-cli import in a program folder of its own: a copy of the tool beside copies of the
# built databases, the old files made by tests/store/make_import_fixtures.py. Variables:
#   CLI, PROGRAM_DIR, SOURCE_DIR, PYTHON, WORK (a scratch folder)
#   CASE  good      the UTF-8 fixture: the counts row
#         refused   a file without table Event: exit 2, one line on stderr, personal.dbm unchanged
#         live      the folder's own personal.dbm: the same
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/program)
file(COPY ${CLI} DESTINATION ${WORK}/program)
foreach(db personal program texty kelt color)
  file(COPY ${PROGRAM_DIR}/${db}.dbm DESTINATION ${WORK}/program)
endforeach()
execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/tests/store/make_import_fixtures.py ${WORK}/old ${PROGRAM_DIR}/personal.dbm
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the fixture script failed")
endif()
get_filename_component(tool ${CLI} NAME)
set(tool ${WORK}/program/${tool})
file(SHA256 ${WORK}/program/personal.dbm before)

if(CASE STREQUAL "good")
  set(path ${WORK}/old/utf8/personal.dbm)
elseif(CASE STREQUAL "refused")
  set(path ${WORK}/old/notable/personal.dbm)
else()
  set(path ${WORK}/program/personal.dbm)
endif()
execute_process(COMMAND ${tool} import ${path} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(SHA256 ${WORK}/program/personal.dbm after)
file(REMOVE_RECURSE ${WORK})

if(CASE STREQUAL "good")
  # 15 old persons: 6 skipped (dates, unknown state, no coordinates, unknown place); 5 events:
  # 2 imported; 3 new places (55 km away, 10.1 km away, another state).
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "persons_imported\tpersons_skipped\tevents_imported\tevents_skipped\tplaces_added\n9\t6\t2\t3\t3\n")
    message(FATAL_ERROR "exit ${rc}\nstdout:\n${out}\nstderr:\n${err}")
  endif()
  if(before STREQUAL after)
    message(FATAL_ERROR "personal.dbm was not written")
  endif()
else()
  string(REGEX MATCHALL "\n" breaks "${err}")
  list(LENGTH breaks lines)
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT lines EQUAL 1)
    message(FATAL_ERROR "exit ${rc}, expected 2 with one line on stderr\nstdout:\n${out}\nstderr:\n${err}")
  endif()
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "a refused file changed personal.dbm")
  endif()
  message(STATUS "stderr: ${err}")
endif()
