# cmake -DMODULE=<libcorvane.so> -DNM=<nm> -P moduleexports_test.cmake
# The module's dynamic symbol table holds its three entry points and nothing else: no class,
# function or variable of the module, of Qt's templates or of the standard library's; only
# the markers the link itself may define.

cmake_minimum_required(VERSION 3.25)

set(entry_points CorvaneDealDocumentOpen CorvaneDealDocumentSave CorvaneDealWechatPermissionDlg)
# Defined by the link itself (section and segment markers).
set(toolchain_symbols "^(_init|_fini|__bss_start|_edata|_end)$")

execute_process(COMMAND ${NM} -D --defined-only ${MODULE}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${MODULE}: ${err}")
endif()
string(REPLACE "\n" ";" lines "${out}")
set(found "")
set(unexpected "")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[0-9a-fA-F]* *[A-Za-z] (.+)$")
        continue()
    endif()
    set(name "${CMAKE_MATCH_1}")
    if(name IN_LIST entry_points)
        list(APPEND found "${name}")
    elseif(NOT name MATCHES "${toolchain_symbols}")
        list(APPEND unexpected "${name}")
    endif()
endforeach()

foreach(name IN LISTS entry_points)
    if(NOT name IN_LIST found)
        message(SEND_ERROR "entry point ${name} is not exported by ${MODULE}")
    endif()
endforeach()
list(LENGTH unexpected count)
if(count GREATER 0)
    list(JOIN unexpected "\n  " text)
    message(SEND_ERROR "${MODULE} exports ${count} symbols besides its entry points:\n  ${text}")
endif()
list(LENGTH lines total)
message(STATUS "${MODULE}: entry points ${found}")
