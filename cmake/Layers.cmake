# One static library per layer folder. Sources are globbed so that adding a file
# needs no CMake edit; CONFIGURE_DEPENDS re-globs on every build.
set(GAME_LAYERS "" CACHE INTERNAL "")

function(game_layer name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/${name})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
  set(GAME_LAYERS ${GAME_LAYERS} ${name} CACHE INTERNAL "")
endfunction()
