# Project-wide compile flags and the test helper.

add_compile_options(-Wall -Wextra)
add_compile_definitions(QT_NO_CAST_FROM_BYTEARRAY QT_DEPRECATED_WARNINGS)

if(CORVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CORVANE_CCACHE ccache)
if(CORVANE_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CORVANE_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${CORVANE_CCACHE})
endif()

# corvane_add_test(name SOURCES a.cpp ... LIBS lib ... [FIXTURES_REQUIRED f ...] [TIMEOUT s] [ENV VAR=value ...])
# One QtTest executable, run headless with a fresh root folder of its own.
function(corvane_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;FIXTURES_REQUIRED;LABELS;ENV" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
    add_test(NAME ${name}
             COMMAND ${CMAKE_SOURCE_DIR}/cmake/run-test.sh $<TARGET_FILE:${name}>)
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    set(env "QT_QPA_PLATFORM=offscreen;TZ=UTC;LC_ALL=C.UTF-8;CORVANE_BUILD_DIR=${CMAKE_BINARY_DIR};CORVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
    list(APPEND env ${T_ENV})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "${env}")
    if(T_FIXTURES_REQUIRED)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${T_FIXTURES_REQUIRED}")
    endif()
    if(T_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
endfunction()
