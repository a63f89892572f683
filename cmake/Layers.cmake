# One static library per layer folder. Sources are globbed so that adding a file
# needs no CMake edit; CONFIGURE_DEPENDS re-globs on every build.
# A layer may live in a subfolder of another (DIR); the outer layer's glob leaves it out.
set(GAME_LAYERS "" CACHE INTERNAL "")
set(GAME_LAYER_DIRS "" CACHE INTERNAL "")
set(GAME_NESTED_LAYER_DIRS "ad_sdk/glue" CACHE INTERNAL "")

# Drops from `var` the files under any nested layer folder inside `root`, except the layer
# folder `own` itself.
function(game_drop_nested var root own)
  set(files ${${var}})
  foreach(nested ${GAME_NESTED_LAYER_DIRS})
    if(NOT nested STREQUAL own)
      list(FILTER files EXCLUDE REGEX "^${root}/${nested}/")
    endif()
  endforeach()
  set(${var} ${files} PARENT_SCOPE)
endfunction()

function(game_layer name)
  cmake_parse_arguments(L "" "DIR" "DEPS" ${ARGN})
  if(NOT L_DIR)
    set(L_DIR ${name})
  endif()
  set(dir ${PROJECT_SOURCE_DIR}/${L_DIR})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  game_drop_nested(srcs ${PROJECT_SOURCE_DIR} ${L_DIR})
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
  set(GAME_LAYER_DIRS ${GAME_LAYER_DIRS} ${L_DIR} CACHE INTERNAL "")
endfunction()
