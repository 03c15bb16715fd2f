# cmake -DCHECK=<LayerCheck.cmake> -DFIXTURE=<folder> -DMODULE_SOURCE=<src> -DWORK=<scratch folder>
#       -P layercheck_test.cmake
# Runs the layer check on a copy of a small tree that keeps to the layers, then on copies with
# one include added each: a case passes when the check's result and message are the expected.
# Then the same on the module's own tree, as the build runs it: it passes as it is, and one
# upward include added to a dialog fails it, and with it the build.

cmake_minimum_required(VERSION 3.25)

set(failures 0)

# run_case(name file line exceptions expect_ok expected_message [source tree])
function(run_case name file line exceptions expect_ok message)
    set(source ${FIXTURE})
    if(ARGC GREATER 6)
        set(source ${ARGV6})
    endif()
    set(tree ${WORK}/${name})
    file(REMOVE_RECURSE ${tree})
    file(COPY ${source}/ DESTINATION ${tree})
    if(file)
        file(APPEND ${tree}/${file} "${line}\n")
    endif()
    set(args -DSOURCE_DIR=${tree})
    if(exceptions)
        file(WRITE ${WORK}/${name}.exceptions "# still to be cut\n${exceptions}\n")
        list(APPEND args -DEXCEPTIONS=${WORK}/${name}.exceptions)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} ${args} -P ${CHECK}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    # CMake wraps long messages: compare with the white space collapsed.
    string(REGEX REPLACE "[ \t\n]+" " " text "${out}${err}")
    set(ok FALSE)
    if(rc EQUAL 0)
        set(ok TRUE)
    endif()
    if(NOT ok STREQUAL expect_ok)
        message(SEND_ERROR "${name}: check exit ${rc}, expected success ${expect_ok}\n${out}${err}")
    elseif(message AND NOT text MATCHES "${message}")
        message(SEND_ERROR "${name}: message does not match '${message}':\n${text}")
    else()
        message(STATUS "${name}: as expected")
    endif()
endfunction()

run_case(clean "" "" "" TRUE "")
# Service reaching the top, the widgets or a dialog, by either include form.
run_case(service_to_top service/fetch.cpp "#include \"core/vxcorvaneinstance.h\"" "" FALSE
         "service/fetch.cpp \\(service\\) includes core/vxcorvaneinstance.h \\(top\\)")
run_case(service_to_widgets service/fetch.h "#include \"widgets/list.h\"" "" FALSE
         "service/fetch.h \\(service\\) includes widgets/list.h \\(widgets\\)")
run_case(service_to_dialogs service/fetch.cpp "#include \"dialogs/permission/dlg.h\"" "" FALSE
         "includes dialogs/permission/dlg.h \\(dialogs\\)")
run_case(foundation_to_service core/rightsmask.cpp "#include \"service/fetch.h\"" "" FALSE
         "core/rightsmask.cpp \\(foundation\\) includes service/fetch.h \\(service\\)")
run_case(foundation_to_top_beside core/rightsmask.cpp "#include \"vxcorvaneinstance.h\"" "" FALSE
         "core/rightsmask.cpp \\(foundation\\) includes core/vxcorvaneinstance.h \\(top\\)")
run_case(widgets_to_dialogs widgets/list.h "#include \"dialogs/permission/dlg.h\"" "" FALSE
         "widgets/list.h \\(widgets\\) includes dialogs/permission/dlg.h \\(dialogs\\)")
run_case(tips_to_top tips/tip.h "#include \"core/vxcorvaneinstance.h\"" "" FALSE
         "tips/tip.h \\(tips\\) includes core/vxcorvaneinstance.h \\(top\\)")
run_case(dialogs_to_top dialogs/permission/dlg.h "#include \"core/vxcorvaneinstance.h\"" "" FALSE
         "dialogs/permission/dlg.h \\(dialogs\\) includes core/vxcorvaneinstance.h \\(top\\)")
# No layer takes an exception: a list of them is refused, even for a dialog.
run_case(exceptions_refused dialogs/permission/dlg.h "#include \"core/vxcorvaneinstance.h\""
         "dialogs/permission/dlg.h -> core/vxcorvaneinstance.h" FALSE "the layers take no exceptions")
# Downward includes and headers outside the tree pass.
run_case(top_to_all core/vxcorvaneinstance.cpp "#include \"widgets/list.h\"\n#include <QObject>" "" TRUE "")

# The module's own tree keeps to the layers with no exception; one dialog that reaches the
# instance again fails the check the build runs before it compiles the module.
run_case(module_tree "" "" "" TRUE "" ${MODULE_SOURCE})
run_case(module_dialog_to_instance dialogs/permission/vxcorvanedlgv2_actions.cpp
         "#include \"core/vxcorvaneinstance.h\"" "" FALSE
         "dialogs/permission/vxcorvanedlgv2_actions.cpp \\(dialogs\\) includes core/vxcorvaneinstance.h \\(top\\)"
         ${MODULE_SOURCE})
run_case(module_widget_to_relay widgets/vxaccountinfowidget.cpp
         "#include \"core/vxfalaipcserviceinstance.h\"" "" FALSE
         "widgets/vxaccountinfowidget.cpp \\(widgets\\) includes core/vxfalaipcserviceinstance.h \\(top\\)"
         ${MODULE_SOURCE})
