# Project-wide compile flags and the test helper.

add_compile_options(-Wall -Wextra)
add_compile_definitions(QT_NO_CAST_FROM_BYTEARRAY QT_DEPRECATED_WARNINGS)

# The sanitizer build (build-asan) and the fuzzing build (build-fuzz, clang only) instrument
# everything except the tools that run during the build (corvane_host_tool).
set(CORVANE_SANITIZER_COMPILE_FLAGS "")
set(CORVANE_SANITIZER_LINK_FLAGS "")
if(CORVANE_SANITIZE OR CORVANE_FUZZ)
    # float-cast-overflow: gcc leaves it out of "undefined".
    set(CORVANE_SANITIZER_COMPILE_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
        -fno-sanitize-recover=all)
    set(CORVANE_SANITIZER_LINK_FLAGS -fsanitize=address,undefined,float-cast-overflow)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # The instrumentation makes gcc 12 warn about <regex> and <functional> internals.
        list(APPEND CORVANE_SANITIZER_COMPILE_FLAGS -Wno-maybe-uninitialized)
    endif()
endif()
if(CORVANE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "CORVANE_FUZZ needs clang (CXX=clang++ CC=clang)")
    endif()
    list(APPEND CORVANE_SANITIZER_COMPILE_FLAGS -fsanitize=fuzzer-no-link)
endif()
add_compile_options(${CORVANE_SANITIZER_COMPILE_FLAGS})
add_link_options(${CORVANE_SANITIZER_LINK_FLAGS})

# Environment of a test in the sanitizer build: the first finding fails the test, leaks
# included; the suppressions name third-party frames only.
set(CORVANE_SANITIZER_ENV "")
if(CORVANE_SANITIZE)
    set(CORVANE_SANITIZER_ENV
        "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_odr_violation=0:fast_unwind_on_malloc=0"
        "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0"
        "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
        # QtTest's own watchdog (five minutes a function) would end a slow function before
        # the test's time-out does.
        "QTEST_FUNCTION_TIMEOUT=3600000")
endif()

# corvane_host_tool(target): a program that runs during the build is built without the
# sanitizers, so that a build-time tool's exit is not taken for a finding of the module.
function(corvane_host_tool target)
    foreach(prop COMPILE_OPTIONS LINK_OPTIONS)
        get_target_property(opts ${target} ${prop})
        if(opts)
            list(REMOVE_ITEM opts ${CORVANE_SANITIZER_COMPILE_FLAGS} ${CORVANE_SANITIZER_LINK_FLAGS})
            set_target_properties(${target} PROPERTIES ${prop} "${opts}")
        endif()
    endforeach()
endfunction()

# corvane_host_tool_library(copy target): the static library target for host tools. In the
# sanitizer and fuzzing builds a copy of its sources, includes and links built without the
# sanitizers; otherwise the library itself.
function(corvane_host_tool_library copy target)
    if(NOT (CORVANE_SANITIZE OR CORVANE_FUZZ))
        add_library(${copy} ALIAS ${target})
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(includes ${target} INTERFACE_INCLUDE_DIRECTORIES)
    get_target_property(libs ${target} LINK_LIBRARIES)
    get_target_property(automoc ${target} AUTOMOC)
    add_library(${copy} STATIC ${sources})
    if(includes)
        target_include_directories(${copy} PUBLIC ${includes})
    endif()
    if(libs)
        target_link_libraries(${copy} PUBLIC ${libs})
    endif()
    set_target_properties(${copy} PROPERTIES AUTOMOC "${automoc}")
    corvane_host_tool(${copy})
endfunction()

find_program(CORVANE_CCACHE ccache)
if(CORVANE_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CORVANE_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${CORVANE_CCACHE})
endif()

# The suites whose code runs on more than one thread (pools, runnables, the member service,
# detection runs, the request handler, the stand-in services): labelled "threaded", so that
# `./run test` and `./run stress` can run them again under load.
set(CORVANE_THREADED_TESTS
    tst_avatarcache tst_bubbledetectpools tst_currentdocrights tst_curleasyhandletls tst_groupidwait
    tst_docavatarrequests tst_headiconcache tst_memberfill tst_memberservice tst_memberservicequit tst_resphosts tst_rightsfetch
    tst_teamsecurity tst_usagerecords tst_vxcorvaneinstancequit)
set(CORVANE_THREADED_TEST_REGEX "^tst_zelservices|^tst_bubble")

# True in out when one of the libraries is, or links, the test support that starts the stand-in
# services (corvanetestsupport): such suites are labelled "services" and run once more with
# every Qt-network request over TLS (CORVANE_SERVICES_TLS=1).
function(corvane_links_test_services out)
    set(found FALSE)
    foreach(lib IN LISTS ARGN)
        if(lib STREQUAL "corvanetestsupport")
            set(found TRUE)
        elseif(NOT lib MATCHES "::|^\\$<" AND TARGET ${lib})
            get_target_property(linked ${lib} INTERFACE_LINK_LIBRARIES)
            if(linked)
                corvane_links_test_services(inner ${linked})
                if(inner)
                    set(found TRUE)
                endif()
            endif()
        endif()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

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
    if(CORVANE_SANITIZE)
        # Everything runs several times slower with the sanitizers and their full stacks.
        math(EXPR T_TIMEOUT "${T_TIMEOUT} * 3")
    endif()
    set(env "QT_QPA_PLATFORM=offscreen;TZ=UTC;LC_ALL=C.UTF-8;CORVANE_BUILD_DIR=${CMAKE_BINARY_DIR};CORVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
    list(APPEND env ${CORVANE_SANITIZER_ENV})
    list(APPEND env ${T_ENV})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "${env}")
    if(T_FIXTURES_REQUIRED)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${T_FIXTURES_REQUIRED}")
    endif()
    if(name IN_LIST CORVANE_THREADED_TESTS OR name MATCHES "${CORVANE_THREADED_TEST_REGEX}")
        list(APPEND T_LABELS threaded)
    endif()
    corvane_links_test_services(services ${T_LIBS})
    if(services)
        list(APPEND T_LABELS services)
    endif()
    if(T_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
endfunction()

# corvane_add_test_variant(name OF base [ARGS a ...] [REPLACE VAR=value ...] [ENV VAR=value ...]
#                          [TIMEOUT s] [LABELS l ...])
# Another test of base's executable, run with these arguments: base's environment without the
# REPLACE entries and with ENV, base's time-out unless TIMEOUT is given.
function(corvane_add_test_variant name)
    cmake_parse_arguments(V "" "OF;TIMEOUT" "ARGS;REPLACE;ENV;LABELS" ${ARGN})
    get_test_property(${V_OF} ENVIRONMENT env)
    if(V_REPLACE)
        list(REMOVE_ITEM env ${V_REPLACE})
    endif()
    list(APPEND env ${V_ENV})
    if(NOT V_TIMEOUT)
        get_test_property(${V_OF} TIMEOUT V_TIMEOUT)
    endif()
    add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/cmake/run-test.sh $<TARGET_FILE:${V_OF}> ${V_ARGS})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${V_TIMEOUT} ENVIRONMENT "${env}")
    if(V_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${V_LABELS}")
    endif()
endfunction()
