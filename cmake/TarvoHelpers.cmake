# SPDX-License-Identifier: GPL-3.0-or-later
include(GoogleTest)

# tarvo_add_test(NAME name SOURCES ... LIBS ... [WHOLE] [PROPERTIES prop value ...])
# Builds a GoogleTest executable and registers it with CTest. Every test runs with a pinned
# locale and time zone and with its own temporary XDG folders (see tests' main or fixtures).
# Each case is a CTest test of its own, "name.Suite.Case", found when CTest runs: one case can be
# run and timed alone (ctest -R). WHOLE registers the program as one test instead, for programs
# whose set-up outweighs their cases (a desktop store or a server started per process, other
# programs started per case): run one of their cases with the program's --gtest_filter.
# PROPERTIES are CTest properties given to every test of the program (LABELS, RESOURCE_LOCK...).
function(tarvo_add_test)
    cmake_parse_arguments(T "GUI;WHOLE" "NAME" "SOURCES;LIBS;PROPERTIES" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
    if(NOT "GTest::gtest_main" IN_LIST T_LIBS AND NOT "TestSupport" IN_LIST T_LIBS
       AND NOT "TestSupportGui" IN_LIST T_LIBS)
        target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
    endif()
    set(env "LC_ALL=C.UTF-8;LANG=C.UTF-8;TZ=Europe/Berlin;QT_QPA_PLATFORM=offscreen")
    if(T_WHOLE)
        add_test(NAME ${T_NAME} COMMAND ${T_NAME})
        set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600
                             ${T_PROPERTIES})
    else()
        # Listed when CTest starts (and again only after a rebuild), not at build time: listing
        # starts the program, which the build should not wait for.
        gtest_discover_tests(${T_NAME}
            TEST_PREFIX "${T_NAME}."
            DISCOVERY_MODE PRE_TEST
            DISCOVERY_TIMEOUT 120
            PROPERTIES TIMEOUT 600 ${T_PROPERTIES})
        # The environment is a list, which the discovery's properties would split: it is set
        # on the listed cases by a script CTest reads after the list.
        set(environment_script "${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_environment.cmake")
        file(WRITE "${environment_script}"
             "foreach(test IN LISTS ${T_NAME}_TESTS)\n"
             "    set_tests_properties(\"\${test}\" PROPERTIES ENVIRONMENT \"${env}\")\n"
             "endforeach()\n")
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${environment_script}")
    endif()
endfunction()

# tarvo_install_library(target)
# Installs one of Tarvo's shared libraries into its private folder, where the others lie beside
# it: it finds them through its own folder.
function(tarvo_install_library target)
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${target} LIBRARY DESTINATION ${TARVO_INSTALL_LIBDIR} ${ARGN})
endfunction()
