# cmake -DFOLDER=<folder> -DALLOWED=<folder,folder,...> -DROOT=<repository> -P ZlCheckLayers.cmake
# Fails when a file of <folder>, in any of its subfolders too, includes a
# header of a code folder that is not in ALLOWED (see zl_library in
# ZlLibrary.cmake).
#
# Every form of include is seen: "play/x.h", <play/x.h>, "../play/x.h",
# "./x.h", "sub/x.h". Each name is taken where the compiler takes it from: a
# quoted one beside the including file first, then (like an angled one) from
# the repository root, the one include folder of the libraries. A name that
# is found nowhere counts as each place it could be.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" allowed "${ALLOWED}")
set(code_folders platform core board play choice shell paddle ceremony)
cmake_path(SET root NORMALIZE "${ROOT}/")
file(GLOB_RECURSE files ${ROOT}/${FOLDER}/*.cpp ${ROOT}/${FOLDER}/*.h ${ROOT}/${FOLDER}/*.hpp
     ${ROOT}/${FOLDER}/*.inc)
set(faults "")
foreach(f IN LISTS files)
  cmake_path(GET f PARENT_PATH here)
  file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"].*" "\\1;\\2" parts
           "${line}")
    list(GET parts 0 form)
    list(GET parts 1 name)
    if(form STREQUAL "<")
      set(spelled "<${name}>")
    else()
      set(spelled "\"${name}\"")
    endif()
    set(places "${root}${name}")
    if(form STREQUAL "\"")
      list(PREPEND places "${here}/${name}")
    endif()
    set(found "")
    foreach(place IN LISTS places)
      if(EXISTS "${place}" AND NOT IS_DIRECTORY "${place}")
        set(found "${place}")
        break()
      endif()
    endforeach()
    if(found)
      set(places "${found}")
    endif()
    foreach(place IN LISTS places)
      cmake_path(SET place NORMALIZE "${place}")
      cmake_path(RELATIVE_PATH place BASE_DIRECTORY "${root}" OUTPUT_VARIABLE rel_header)
      if(rel_header MATCHES "^\\.\\./" OR NOT rel_header MATCHES "/")
        continue()  # outside the repository, or at its root
      endif()
      string(REGEX REPLACE "/.*" "" used "${rel_header}")
      if(used IN_LIST code_folders AND NOT used IN_LIST allowed)
        file(RELATIVE_PATH rel ${ROOT} ${f})
        string(APPEND faults "\n  ${rel} includes ${rel_header} (as ${spelled})")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  string(REPLACE ";" ", " may "${allowed}")
  message(FATAL_ERROR "${FOLDER}/ builds only on ${may}:${faults}\n"
                      "Hand a screen over through platform/screens.h, or move the shared code down a layer.")
endif()
