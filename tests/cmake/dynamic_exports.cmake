# cmake -DNM=<nm> -DBINARY=<file> -DEXPORTS=<symbol;...> -P dynamic_exports.cmake
# Fails when BINARY's dynamic symbol table defines a symbol EXPORTS does not
# name (what the loader would hand to anyone who asks), listing them.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${NM} -D --defined-only --format=posix ${BINARY}
  OUTPUT_VARIABLE table ERROR_VARIABLE errors RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} could not read ${BINARY}: ${errors}")
endif()
# "name[@version] type value size" per line; what is left once the exports'
# lines are taken out is unexpected.
foreach(symbol IN LISTS EXPORTS)
  string(REGEX REPLACE "(^|\n)${symbol}[@ ][^\n]*" "" table "${table}")
endforeach()
string(REGEX MATCHALL "[^\n]+" unexpected "${table}")
list(LENGTH unexpected count)
if(count GREATER 0)
  list(SUBLIST unexpected 0 20 shown)
  list(TRANSFORM shown REPLACE " .*" "")
  list(JOIN shown "\n  " shown)
  message(FATAL_ERROR "${BINARY} exports ${count} symbols beyond ${EXPORTS}, among them:\n  ${shown}")
endif()
