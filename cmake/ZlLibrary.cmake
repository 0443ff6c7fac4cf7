# zl_library(<folder> DEPENDS <libs...>)
# Every code folder is one static library named zl_<folder>, built from the
# .cpp files it holds. Screens of different folders call each other, so the
# subsystem libraries may depend on one another in a cycle; CMake links such
# static cycles correctly.
function(zl_library folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(zl_${folder} STATIC ${sources})
    target_include_directories(zl_${folder} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(zl_${folder} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(zl_${folder} INTERFACE)
    target_include_directories(zl_${folder} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(zl_${folder} INTERFACE ${ARG_DEPENDS})
  endif()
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
