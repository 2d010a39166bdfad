# SPDX-License-Identifier: GPL-3.0-or-later
# The application's translations: tarvo_<language>.ts holds every text the user sees, keyed by its
# English text (the keys "task_count" and "remaining_days" stand for texts with plural forms and
# need their catalogue even in English). Each is compiled into the program as a resource,
# :/i18n/tarvo_<language>.qm. tools/update-translations refreshes the .ts files from the sources.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(TARVO_TRANSLATION_LANGUAGES en)
set(TARVO_TS_FILES)
foreach(language ${TARVO_TRANSLATION_LANGUAGES})
    list(APPEND TARVO_TS_FILES ${CMAKE_CURRENT_SOURCE_DIR}/translations/tarvo_${language}.ts)
endforeach()
set_source_files_properties(${TARVO_TS_FILES}
    PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/i18n)
qt_add_lrelease(TarvoApp TS_FILES ${TARVO_TS_FILES} QM_FILES_OUTPUT_VARIABLE TARVO_QM_FILES)
qt_add_resources(TarvoApp tarvo_translations
    PREFIX /i18n
    BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n
    FILES ${TARVO_QM_FILES})
