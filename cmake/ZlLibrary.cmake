set(ZL_CHECK_LAYERS ${CMAKE_CURRENT_LIST_DIR}/ZlCheckLayers.cmake)

# zl_library(<folder> DEPENDS <libs...> [COMPLETED_BY <libs...>])
# Every code folder is one static library named zl_<folder>, built from the
# .cpp files it holds.
#
# The folders are layered, in the order the top CMakeLists.txt adds them: a
# library may depend only on zl_ libraries added before it, and may include
# the headers of its own folder and of the folders it depends on (directly or
# through them), nothing else. A DEPENDS on a later library stops the
# configuration; an #include of a folder it may not use, in any form and from
# any file of the folder or its subfolders, stops the build before the
# library compiles (cmake/ZlCheckLayers.cmake). Screens of
# different folders hand over through platform/screens.h instead.
#
# COMPLETED_BY names libraries that define part of this folder's classes (the
# board half of the puzzle screen): they are linked with it, never included.
#
# The repository root is each library's own include path, not one it passes
# on: the programs that use the libraries (the game, the tests, the tools)
# include from the root themselves.
function(zl_library folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS;COMPLETED_BY" ${ARGN})
  set(visible ${folder})
  foreach(dep IN LISTS ARG_DEPENDS)
    if(dep MATCHES "^zl_")
      if(NOT TARGET ${dep})
        message(FATAL_ERROR "zl_${folder} may not depend on ${dep}: it is added later, so it "
                            "builds on zl_${folder} (a back edge). Hand over through "
                            "platform/screens.h, or move the shared code down a layer.")
      endif()
      get_target_property(seen ${dep} ZL_VISIBLE_FOLDERS)
      list(APPEND visible ${seen})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES visible)

  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    add_library(zl_${folder} STATIC ${sources})
    target_include_directories(zl_${folder} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(zl_${folder} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_COMPLETED_BY})
  else()
    add_library(zl_${folder} INTERFACE)
    target_link_libraries(zl_${folder} INTERFACE ${ARG_DEPENDS} ${ARG_COMPLETED_BY})
  endif()
  set_target_properties(zl_${folder} PROPERTIES ZL_VISIBLE_FOLDERS "${visible}")

  # The includes of the folder's files, its subfolders' too, checked against
  # the folders it may use whenever one of them changes.
  string(REPLACE ";" "," allowed "${visible}")
  file(GLOB_RECURSE checked CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.hpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*.inc)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/zl_${folder}_layers.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DALLOWED=${allowed}
            -DROOT=${CMAKE_SOURCE_DIR} -P ${ZL_CHECK_LAYERS}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${checked} ${ZL_CHECK_LAYERS}
    COMMENT "Checking the includes of ${folder}/"
    VERBATIM)
  add_custom_target(zl_${folder}_layers DEPENDS ${stamp})
  add_dependencies(zl_${folder} zl_${folder}_layers)
endfunction()

# zl_generator(<tool> <output folder> <comment> SOURCES <files...>)
# Runs the generator <tool> at build time, writing into <output folder> of
# the program folder, again only when the tool or its sources change.
function(zl_generator tool outdir comment)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${tool}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:${tool}> ${ARG_UNPARSED_ARGUMENTS} ${outdir}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${tool} ${ARG_SOURCES}
    COMMENT "${comment}"
    VERBATIM)
  add_custom_target(${tool}_run ALL DEPENDS ${stamp})
  add_dependencies(zl_assets ${tool}_run)
endfunction()
