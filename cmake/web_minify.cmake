# SPDX-License-Identifier: GPL-2.0-or-later
# cmake -DNODE=node -DMINIFIER=acorn-optimizer.js -DINPUT=a.js -DOUTPUT=b.js [-DMODULE=1]
#       -P web_minify.cmake
# Writes OUTPUT as INPUT without its comments and blanks; an ES module is read as one.
set(ENV{NODE_PATH} "/usr/share/nodejs:$ENV{NODE_PATH}")
set(kind "")
if(MODULE)
  set(kind --exportES6)
endif()
execute_process(COMMAND "${NODE}" "${MINIFIER}" "${INPUT}" minifyWhitespace ${kind}
                OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "could not minify ${INPUT}")
endif()
