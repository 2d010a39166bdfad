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
    ${BINDIR}/tarvo-launcher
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
    "${DATADIR}/tarvo/Tarvo Manual.pdf"
    ${MANDIR}/man1/tarvo.1
    ${DATADIR}/bash-completion/completions/tarvo
    ${DATADIR}/zsh/vendor-completions/_tarvo
    ${DATADIR}/fish/vendor_completions.d/tarvo.fish)
foreach(file IN LISTS expected)
    if(NOT EXISTS "${INSTALL_DIR}/${file}")
        message(FATAL_ERROR "the installation lacks ${file}")
    endif()
endforeach()
# The programs find the libraries from where they are installed.
file(READ_ELF ${INSTALL_DIR}/${BINDIR}/tarvo RUNPATH runpath RPATH rpath)
if(NOT "${runpath}${rpath}" STREQUAL "$ORIGIN/../${LIBDIR}")
    message(FATAL_ERROR "tarvo looks for its libraries in '${runpath}${rpath}'")
endif()
file(REMOVE_RECURSE ${INSTALL_DIR})
