# Runs the real `tavern` program twice on one fresh data folder, as a player would:
# five autoplayed game minutes, then again on the same folder. Both runs must exit 0 and
# report the fifth game minute; the second must not report an error.
file(REMOVE_RECURSE "${DATA}")
foreach(pass first second)
  execute_process(
    COMMAND "${TAVERN}" run --minutes 5 --autoplay --data "${DATA}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message(STATUS "${pass} run:\n${out}${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${pass} run exited with ${rc}")
  endif()
  if(NOT out MATCHES "\\[5:00\\]")
    message(FATAL_ERROR "${pass} run printed no progress line for the fifth minute")
  endif()
  if(err MATCHES "game error")
    message(FATAL_ERROR "${pass} run reported game errors")
  endif()
endforeach()
file(REMOVE_RECURSE "${DATA}")
