# Runs PROGRAM with no display in its environment: it must end at once with a non-zero status and
# say why on one line of standard error.
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error TIMEOUT 10)
get_filename_component(name ${PROGRAM} NAME)
set(expected "${name}: cannot open the display: DISPLAY is not set\n")
if(status EQUAL 0 OR NOT status MATCHES "^[0-9]+$")
  message(FATAL_ERROR "${name} without a display ended with '${status}', not a non-zero exit status")
endif()
if(NOT error STREQUAL expected)
  message(FATAL_ERROR "${name} without a display wrote '${error}' to standard error, not '${expected}'")
endif()
message(STATUS "${name} ended with status ${status}: ${error}")
