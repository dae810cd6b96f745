# Runs orvelan-cli once and checks the result. Variables:
#   CLI        the executable
#   ARGS       its arguments, separated by "|"
#   EXPECT_RC  the exit status it must end with
#   EXPECT     regular expressions, separated by "|", that stdout must each match (no
#              unbalanced square brackets: they keep a CMake list from splitting)
# An exit status of 2 (bad input) must come with nothing on stdout and one line on stderr.
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${CLI} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL EXPECT_RC)
  message(FATAL_ERROR "exit status ${rc}, expected ${EXPECT_RC}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(EXPECT)
  string(REPLACE "|" ";" patterns "${EXPECT}")
  foreach(pattern IN LISTS patterns)
    if(NOT out MATCHES "${pattern}")
      message(FATAL_ERROR "stdout does not match \"${pattern}\":\n${out}")
    endif()
  endforeach()
endif()
if(EXPECT_RC STREQUAL "2")
  string(REGEX MATCHALL "\n" breaks "${err}")
  list(LENGTH breaks lines)
  if(NOT out STREQUAL "" OR NOT lines EQUAL 1)
    message(FATAL_ERROR "bad input must give one line on stderr and nothing on stdout\nstdout:\n${out}\nstderr:\n${err}")
  endif()
  message(STATUS "stderr: ${err}")
endif()
