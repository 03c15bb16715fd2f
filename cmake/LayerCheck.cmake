# cmake -DSOURCE_DIR=<src> -P LayerCheck.cmake
# Fails when a file of the module includes a header of a layer above its own. The layers, from
# the bottom: the foundation (core files outside corvane_top) <- service <- widgets <- dialogs
# and tips (one level; they may include each other) <- the top (core files that
# core/CMakeLists.txt lists for corvane_top). Resources and headers outside SOURCE_DIR (Qt, the
# host) are not checked. No layer takes an exception: what a lower layer needs from a higher
# one it gets through an interface of its own layer or one below (service/moduleservices.h).

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT IS_DIRECTORY "${SOURCE_DIR}")
    message(FATAL_ERROR "LayerCheck: SOURCE_DIR is not a folder: '${SOURCE_DIR}'")
endif()

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

# The base names of the files built into corvane_top.
file(READ "${SOURCE_DIR}/core/CMakeLists.txt" core_lists)
string(REGEX MATCH "target_sources\\(corvane_top PRIVATE[^)]*\\)" top_call "${core_lists}")
if(NOT top_call)
    message(FATAL_ERROR "LayerCheck: core/CMakeLists.txt has no target_sources call for corvane_top")
endif()
string(REGEX MATCHALL "[A-Za-z0-9_]+\\.(cpp|h)" top_files "${top_call}")
set(top_names "")
foreach(f IN LISTS top_files)
    get_filename_component(name "${f}" NAME_WE)
    list(APPEND top_names "${name}")
endforeach()

# layer_of(out path): rank and name of a path relative to SOURCE_DIR; rank -1 when unchecked.
function(layer_of out_rank out_name path)
    string(REGEX MATCH "^[^/]+" dir "${path}")
    set(rank -1)
    set(name "")
    if(dir STREQUAL "core")
        get_filename_component(base "${path}" NAME_WE)
        if(base IN_LIST top_names)
            set(rank 4)
            set(name "top")
        else()
            set(rank 0)
            set(name "foundation")
        endif()
    elseif(dir STREQUAL "service")
        set(rank 1)
        set(name "service")
    elseif(dir STREQUAL "widgets")
        set(rank 2)
        set(name "widgets")
    elseif(dir STREQUAL "dialogs" OR dir STREQUAL "tips")
        set(rank 3)
        set(name "${dir}")
    endif()
    set(${out_rank} ${rank} PARENT_SCOPE)
    set(${out_name} "${name}" PARENT_SCOPE)
endfunction()

if(DEFINED EXCEPTIONS)
    message(FATAL_ERROR "LayerCheck: the layers take no exceptions (EXCEPTIONS=${EXCEPTIONS})")
endif()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
list(SORT sources)
set(faults "")
foreach(src IN LISTS sources)
    layer_of(src_rank src_layer "${src}")
    if(src_rank LESS 0)
        continue()
    endif()
    get_filename_component(src_dir "${src}" DIRECTORY)
    file(STRINGS "${SOURCE_DIR}/${src}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
        # As the compiler finds it: beside the file first, then from SOURCE_DIR.
        set(target "")
        if(EXISTS "${SOURCE_DIR}/${src_dir}/${header}")
            get_filename_component(target "${SOURCE_DIR}/${src_dir}/${header}" ABSOLUTE)
        elseif(EXISTS "${SOURCE_DIR}/${header}")
            get_filename_component(target "${SOURCE_DIR}/${header}" ABSOLUTE)
        endif()
        if(NOT target)
            continue()
        endif()
        file(RELATIVE_PATH target "${SOURCE_DIR}" "${target}")
        layer_of(to_rank to_layer "${target}")
        if(to_rank GREATER src_rank)
            list(APPEND faults "  ${src} (${src_layer}) includes ${target} (${to_layer})")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "LayerCheck: includes against the layers "
                        "(foundation <- service <- widgets <- dialogs, tips <- top):\n${text}")
endif()
