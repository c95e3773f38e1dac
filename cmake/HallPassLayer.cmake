# hallpass_layer(NAME DEPS ...): a static library of every .cpp in the calling folder.
# Sources are globbed so that adding a file needs no edit here.
function(hallpass_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(hallpass_${name} STATIC ${sources})
  target_include_directories(hallpass_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(hallpass_${name} PUBLIC ${ARG_DEPS})
endfunction()
