# SPDX-FileCopyrightText: 2026 The Pendrake developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The translations: translations/pendrake.ts is the template of every string the
# windows show, translations/pendrake_<lang>.ts a language. `cmake --build build
# --target translations_update` runs lupdate over src/ to keep them current; the
# build turns each language into a .qm file with lrelease.
include(GNUInstallDirs)
find_program(PENDRAKE_LUPDATE NAMES lupdate lupdate-qt6 HINTS /usr/lib/qt6/bin REQUIRED)
find_program(PENDRAKE_LRELEASE NAMES lrelease lrelease-qt6 HINTS /usr/lib/qt6/bin REQUIRED)

set(PENDRAKE_TS_DIR ${CMAKE_SOURCE_DIR}/translations)
set(PENDRAKE_LANGUAGES de)
# Where the program looks, beside its own directory: bin/../share/pendrake/translations
# installed, src/app/../share/pendrake/translations in the build tree.
set(PENDRAKE_QM_DIR ${CMAKE_BINARY_DIR}/src/share/pendrake/translations)

set(ts_files ${PENDRAKE_TS_DIR}/pendrake.ts)
set(qm_files)
foreach(lang IN LISTS PENDRAKE_LANGUAGES)
  list(APPEND ts_files ${PENDRAKE_TS_DIR}/pendrake_${lang}.ts)
  set(qm ${PENDRAKE_QM_DIR}/pendrake_${lang}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PENDRAKE_QM_DIR}
    COMMAND ${PENDRAKE_LRELEASE} -silent ${PENDRAKE_TS_DIR}/pendrake_${lang}.ts -qm ${qm}
    DEPENDS ${PENDRAKE_TS_DIR}/pendrake_${lang}.ts
    COMMENT "Translation ${lang}")
  list(APPEND qm_files ${qm})
endforeach()
add_custom_target(translations ALL DEPENDS ${qm_files})
install(FILES ${qm_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/pendrake/translations)

# Without locations, so a moved line changes nothing in the files.
add_custom_target(translations_update
  COMMAND ${PENDRAKE_LUPDATE} -silent -no-obsolete -locations none -extensions cpp,h
          ${CMAKE_SOURCE_DIR}/src -ts ${ts_files}
  COMMENT "lupdate: the strings of src/ into translations/"
  VERBATIM)

if(PENDRAKE_TESTS)
  add_test(NAME translations_current
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/translations/check-ts.sh ${CMAKE_SOURCE_DIR}
            ${PENDRAKE_LUPDATE})
endif()
