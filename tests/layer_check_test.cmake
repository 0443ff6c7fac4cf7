# cmake -DCHECK=<ZlCheckLayers.cmake> -DWORK=<scratch folder> -P layer_check_test.cmake
# The layer check on small trees: play/ may build on core/ alone, never on
# choice/. Each case writes one file into a fresh tree and runs the check on
# play/: every form of include of choice/ stops it, wherever in play/ the
# file lies; the includes play/ may make pass.
cmake_minimum_required(VERSION 3.25)

# file in play/ | its include line | whether the check stops
set(cases
  "a.cpp|#include \"choice/x.h\"|stops"
  "a.cpp|#include <choice/x.h>|stops"
  "a.cpp|#include \"../choice/x.h\"|stops"
  "a.cpp|#include \"./../choice/x.h\"|stops"
  "a.cpp|#include \"sub/../../choice/x.h\"|stops"
  "a.cpp|#include \"choice/deep/w.h\"|stops"
  "a.cpp|#include <choice/deep/w.h>|stops"
  "a.cpp|#include \"../choice/deep/w.h\"|stops"
  "a.cpp|  #  include\t<choice/x.h>  // spaced|stops"
  "a.h|#include\"choice/x.h\"|stops"
  "a.cpp|#include \"choice/missing.h\"|stops"
  "a.cpp|#include \"../choice/missing.h\"|stops"
  "sub/b.cpp|#include \"../../choice/x.h\"|stops"
  "sub/b.h|#include <choice/x.h>|stops"
  "sub/deeper/c.cpp|#include \"../../../choice/deep/w.h\"|stops"
  "sub/deeper/c.cpp|#include \"choice/x.h\"|stops"
  "a.cpp|#include \"play/x.h\"|passes"
  "a.cpp|#include <play/x.h>|passes"
  "a.cpp|#include \"x.h\"|passes"
  "a.cpp|#include \"./x.h\"|passes"
  "a.cpp|#include \"sub/y.h\"|passes"
  "a.cpp|#include \"../core/x.h\"|passes"
  "a.cpp|#include <core/x.h>|passes"
  "a.cpp|#include <vector>|passes"
  "a.cpp|#include <QImage>|passes"
  "a.cpp|// #include \"choice/x.h\" is not an include|passes"
  "sub/b.cpp|#include \"../x.h\"|passes"
  "sub/b.cpp|#include \"y.h\"|passes"
  "sub/deeper/c.cpp|#include \"../../../core/x.h\"|passes"
  # Beside the file first, as the compiler looks: play/own/ holds a choice/.
  "own/d.cpp|#include \"choice/v.h\"|passes"
)

set(failures "")
set(n 0)
foreach(c IN LISTS cases)
  math(EXPR n "${n} + 1")
  string(REPLACE "|" ";" c "${c}")
  list(GET c 0 file)
  list(GET c 1 line)
  list(GET c 2 expected)
  set(root "${WORK}/case${n}")
  file(REMOVE_RECURSE "${root}")
  foreach(header core/x.h choice/x.h choice/deep/w.h play/x.h play/sub/y.h play/own/choice/v.h)
    file(WRITE "${root}/${header}" "#pragma once\n")
  endforeach()
  file(WRITE "${root}/play/${file}" "// a case\n${line}\nint f();\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DFOLDER=play -DALLOWED=play,core,platform -DROOT=${root} -P ${CHECK}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "stops")
    if(rc EQUAL 0)
      string(APPEND failures "\n  play/${file} with '${line}' passed")
    elseif(NOT err MATCHES "play/${file} includes choice/")
      string(APPEND failures "\n  play/${file} with '${line}' stopped without naming it:\n${err}")
    endif()
  elseif(NOT rc EQUAL 0)
    string(APPEND failures "\n  play/${file} with '${line}' stopped:\n${err}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "The layer check misjudged:${failures}")
endif()
message(STATUS "The layer check judged all ${n} cases right.")
