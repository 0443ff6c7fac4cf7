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
