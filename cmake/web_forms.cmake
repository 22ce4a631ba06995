# SPDX-License-Identifier: GPL-2.0-or-later
# The page's second program (included by the web build): nivoru-forms and the lexicon, an ES
# module the page imports when a person first needs it, so that the screens never wait for
# the lexicon. The page calls it (ccall) and reads the output it keeps.
nivoru_program(nivoru-forms-web main_forms_web.cpp)
target_include_directories(nivoru-forms-web SYSTEM PRIVATE "${web}/compat")
target_compile_options(nivoru-forms-web PRIVATE -include "${web}/web_compat.h"
  -Wno-deprecated-experimental-coroutine -flto)
target_link_libraries(nivoru-forms-web PRIVATE nivoru_command nivoru_core)
target_link_options(nivoru-forms-web PRIVATE -flto
  "-sEXPORTED_FUNCTIONS=['_nivoru_forms_run','_nivoru_forms_messages','_nivoru_forms_status','_nivoru_forms_link','_nivoru_drill_start','_nivoru_drill_answer']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall']" -sMODULARIZE -sEXPORT_ES6 -sEXPORT_NAME=loadNivoruForms
  -sALLOW_MEMORY_GROWTH -sENVIRONMENT=web $<$<CONFIG:Release>:-Oz> -sMALLOC=emmalloc
  -sEXIT_RUNTIME=0 -sTEXTDECODER=2 -sFILESYSTEM=0)
set_target_properties(nivoru-forms-web PROPERTIES OUTPUT_NAME nivoru-forms SUFFIX .mjs
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/site")
