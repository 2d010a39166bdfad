# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tree into INSTALL_DIR and checks that every file a desktop installation
# needs is there, at its XDG place.
file(REMOVE_RECURSE ${INSTALL_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${INSTALL_DIR}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
set(expected
    ${BINDIR}/tarvo
    ${LIBEXECDIR}/tarvo/tarvo-tray
    ${LIBEXECDIR}/tarvo/tarvo-launcher
    ${LIBDIR}/libBraxCore.so
    ${LIBDIR}/libBraxUI.so
    ${LIBDIR}/libHelvane.so
    ${LIBDIR}/libTarvoKit.so
    ${LIBDIR}/libTarvoKitEds.so
    ${DATADIR}/applications/org.tarvo.Tarvo.desktop
    ${DATADIR}/metainfo/org.tarvo.Tarvo.metainfo.xml
    ${DATADIR}/icons/hicolor/scalable/apps/org.tarvo.Tarvo.svg
    ${DATADIR}/icons/hicolor/16x16/apps/org.tarvo.Tarvo.png
    ${DATADIR}/icons/hicolor/48x48/apps/org.tarvo.Tarvo.png
    ${DATADIR}/icons/hicolor/256x256/apps/org.tarvo.Tarvo.png
    ${DATADIR}/icons/hicolor/scalable/status/tarvo-panel.svg
    ${DATADIR}/icons/hicolor/symbolic/apps/org.tarvo.Tarvo-symbolic.svg
    ${DATADIR}/dbus-1/services/org.tarvo.Tarvo.service
    ${DATADIR}/doc/tarvo/copyright
    ${DATADIR}/doc/tarvo/changelog.gz
    ${DATADIR}/doc/tarvo-eds/copyright
    ${DATADIR}/doc/tarvo-eds/changelog.gz
    "${DATADIR}/tarvo/Tarvo Manual.pdf"
    ${MANDIR}/man1/tarvo.1.gz
    ${DATADIR}/bash-completion/completions/tarvo
    ${DATADIR}/zsh/vendor-completions/_tarvo
    ${DATADIR}/fish/vendor_completions.d/tarvo.fish)
foreach(file IN LISTS expected)
    if(NOT EXISTS "${INSTALL_DIR}/${file}")
        message(FATAL_ERROR "the installation lacks ${file}")
    endif()
endforeach()
# Every program and library finds Tarvo's libraries from where it is installed, and ldd finds
# all that each one needs.
file(GLOB_RECURSE elf_files LIST_DIRECTORIES false ${INSTALL_DIR}/${BINDIR}/*
     ${INSTALL_DIR}/${LIBEXECDIR}/tarvo/* ${INSTALL_DIR}/${LIBDIR}/*)
list(LENGTH elf_files elf_count)
if(elf_count LESS 8)
    message(FATAL_ERROR "the installation has only these programs and libraries: ${elf_files}")
endif()
foreach(file IN LISTS elf_files)
    file(READ_ELF ${file} RUNPATH runpath RPATH rpath)
    get_filename_component(folder ${file} DIRECTORY)
    file(RELATIVE_PATH libraries ${folder} ${INSTALL_DIR}/${LIBDIR})
    if(libraries STREQUAL "")
        set(expected "$ORIGIN")
    else()
        set(expected "$ORIGIN/${libraries}")
    endif()
    if(NOT "${runpath}${rpath}" STREQUAL expected)
        message(FATAL_ERROR "${file} looks for its libraries in '${runpath}${rpath}', "
                            "not in '${expected}'")
    endif()
    execute_process(COMMAND ldd ${file} OUTPUT_VARIABLE loaded RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR loaded MATCHES "not found")
        message(FATAL_ERROR "ldd ${file}: ${loaded}")
    endif()
endforeach()
# Without a command, the installed tarvo becomes the tray application in libexec; a command
# loads none of the tray application's libraries.
execute_process(COMMAND ${INSTALL_DIR}/${BINDIR}/tarvo --version
                RESULT_VARIABLE status OUTPUT_VARIABLE version)
if(NOT status EQUAL 0 OR NOT version MATCHES "^tarvo ")
    message(FATAL_ERROR "the installed tarvo does not run: ${status} ${version}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        --unset=QT_QPA_PLATFORM ${INSTALL_DIR}/${BINDIR}/tarvo
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT errors MATCHES "no graphical display")
    message(FATAL_ERROR "the installed tarvo did not start the tray application: ${errors}")
endif()
execute_process(COMMAND ldd ${INSTALL_DIR}/${BINDIR}/tarvo OUTPUT_VARIABLE loaded)
string(REGEX MATCHALL "lib[^/\t\n ]*(Gui|Widgets|Pdf|Network|xcb|X11|BraxUI|Helvane)[^/\t\n ]*"
       gui "${loaded}")
if(gui)
    message(FATAL_ERROR "tarvo loads ${gui}, which only the tray application uses")
endif()
# A call on the session bus starts the installed Tarvo.
execute_process(COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/CheckDBusActivation.sh ${INSTALL_DIR}
                        ${DATADIR} ${BINDIR}
                TIMEOUT 300
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "D-Bus activation failed: ${output}")
endif()
file(REMOVE_RECURSE ${INSTALL_DIR})
