# Fails when one of SCRIPTS does not parse as ECMAScript 5 (NODE and ACORN: the parser).
set(failed "")
foreach(script ${SCRIPTS})
    execute_process(COMMAND ${NODE} ${ACORN} --ecma5 --silent ${script}
                    RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
    if(NOT rc EQUAL 0)
        string(APPEND failed "${script}: ${out}${err}\n")
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "not ECMAScript 5:\n${failed}")
endif()
list(LENGTH SCRIPTS count)
message(STATUS "${count} scripts parse as ECMAScript 5")
