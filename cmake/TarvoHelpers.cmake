# SPDX-License-Identifier: GPL-3.0-or-later
# tarvo_add_test(NAME name SOURCES ... LIBS ... [GUI])
# Builds a GoogleTest executable and registers it with CTest. Every test runs with a pinned
# locale and time zone and with its own temporary XDG folders (see tests' main or fixtures).
function(tarvo_add_test)
    cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
    if(NOT "GTest::gtest_main" IN_LIST T_LIBS AND NOT "TestSupport" IN_LIST T_LIBS
       AND NOT "TestSupportGui" IN_LIST T_LIBS)
        target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
    endif()
    set(env "LC_ALL=C.UTF-8;LANG=C.UTF-8;TZ=Europe/Berlin;QT_QPA_PLATFORM=offscreen")
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
endfunction()

# tarvo_install_library(target)
# Installs one of Tarvo's shared libraries into its private folder, where the others lie beside
# it: it finds them through its own folder.
function(tarvo_install_library target)
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${target} LIBRARY DESTINATION ${TARVO_INSTALL_LIBDIR} ${ARGN})
endfunction()
