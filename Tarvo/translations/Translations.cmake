# SPDX-License-Identifier: GPL-3.0-or-later
# The application's translations: tarvo_<language>.ts holds every text the user sees, keyed by its
# English text. The English catalogue holds only the texts with plural forms (and the keys
# "task_count" and "remaining_days", which stand for such texts). Each is compiled into the
# command line's library as a resource, :/i18n/tarvo_<language>.qm, so that `tarvo` and
# `tarvo-tray` both find them. tools/update-translations refreshes the .ts files from the sources;
# TARVO_TRANSLATION_LANGUAGES there and in Translations.cpp name the same languages.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(TARVO_TRANSLATION_LANGUAGES en de es fr ja zh_CN)
set(TARVO_TS_FILES)
foreach(language ${TARVO_TRANSLATION_LANGUAGES})
    list(APPEND TARVO_TS_FILES ${CMAKE_CURRENT_SOURCE_DIR}/translations/tarvo_${language}.ts)
endforeach()
set_source_files_properties(${TARVO_TS_FILES}
    PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/i18n)
qt_add_lrelease(TarvoAppCore TS_FILES ${TARVO_TS_FILES} QM_FILES_OUTPUT_VARIABLE TARVO_QM_FILES
    OPTIONS -silent)
qt_add_resources(TarvoAppCore tarvo_translations
    PREFIX /i18n
    BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n
    FILES ${TARVO_QM_FILES})
