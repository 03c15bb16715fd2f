# The translations: each .ts file is kept in the source tree, its source side written by
# lupdate only. The build compiles it to a .qm file under mui/ beside the libraries; the target
# <name>_lupdate refreshes it from the sources (code and forms):
#     cmake --build BUILD --target corvane_lupdate
# lupdate writes into the source tree, so it runs on request and not in every build of the
# several build folders; the translation tests fail while a text is new, unfinished or gone.

# Options shared by the update targets and the tests that run lupdate themselves. No source
# locations: a moved line does not change the file.
set(CORVANE_LUPDATE_OPTIONS -extensions cpp,h,ui -locations none -target-language zh_CN)

# corvane_lupdate_target(name TS file.ts SOURCES dir ...)
function(corvane_lupdate_target name)
    cmake_parse_arguments(L "" "TS" "SOURCES" ${ARGN})
    add_custom_target(${name}_lupdate
        COMMAND Qt5::lupdate ${CORVANE_LUPDATE_OPTIONS} -no-obsolete ${L_SOURCES} -ts ${L_TS}
        COMMENT "Updating ${L_TS} from the sources"
        VERBATIM)
    set(CORVANE_TS_${name} ${L_TS} PARENT_SCOPE)
    set(CORVANE_TS_SOURCES_${name} "${L_SOURCES}" PARENT_SCOPE)
endfunction()

# The module: corvane.qm is built by src/resources.
corvane_lupdate_target(corvane TS ${CMAKE_SOURCE_DIR}/src/resources/corvane.ts SOURCES ${CMAKE_SOURCE_DIR}/src)

# The host's own texts (ribbon, status bar, its dialogs): mui/zh_CN/tlv.qm, installed by the
# host in Chinese.
corvane_lupdate_target(tlv TS ${CMAKE_SOURCE_DIR}/host/tlv/tlv.ts
    SOURCES ${CMAKE_SOURCE_DIR}/host/tlv ${CMAKE_SOURCE_DIR}/host/tlvlite ${CMAKE_SOURCE_DIR}/host/app)
set_source_files_properties(${CMAKE_SOURCE_DIR}/host/tlv/tlv.ts PROPERTIES
    OUTPUT_LOCATION ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/mui/zh_CN)
qt5_add_translation(TLV_QM_FILES ${CMAKE_SOURCE_DIR}/host/tlv/tlv.ts)
add_custom_target(tlv_translations DEPENDS ${TLV_QM_FILES})
add_dependencies(tlv tlv_translations)
