# The layers, lowest first. A layer may include its own folder's headers and those of the
# layers before it, never one after it.
set(HALLPASS_LAYERS platform data services screens run flow app)

# hallpass_include_root(TARGET LAYER): TARGET includes "<folder>/Name.h" for LAYER and the
# layers below it, and nothing above: its include folder is a folder in the build tree that
# holds links to those layer folders only, so an include that goes up a layer does not
# compile. The folder is public: whatever uses TARGET sits at LAYER or above.
function(hallpass_include_root target layer)
  list(FIND HALLPASS_LAYERS ${layer} top)
  if(top LESS 0)
    message(FATAL_ERROR "hallpass_include_root: \"${layer}\" is not one of the layers "
                        "(${HALLPASS_LAYERS}); add it to HALLPASS_LAYERS in ${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
  endif()
  set(root ${CMAKE_BINARY_DIR}/layer-includes/${layer})
  file(MAKE_DIRECTORY ${root})
  foreach(index RANGE ${top})
    list(GET HALLPASS_LAYERS ${index} allowed)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${allowed} ${root}/${allowed} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# hallpass_layer(NAME DEPS ...): a static library of every .cpp in the calling folder (an
# interface library while the folder has none), seeing NAME and the layers below it.
# Sources are globbed so that adding a file needs no edit here.
function(hallpass_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(hallpass_${name} STATIC ${sources})
    hallpass_include_root(hallpass_${name} ${name})
    target_link_libraries(hallpass_${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(hallpass_${name} INTERFACE)
    hallpass_include_root(hallpass_${name} ${name})
    target_link_libraries(hallpass_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
