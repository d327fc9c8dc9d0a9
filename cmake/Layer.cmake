# add_layer(name FOLDERS folder... [USES layer...] [PRIVATELY library...])
#
# A library made of the sources in its folders. Its include path shows only those folders and the
# folders of the layers that it uses, so an include in the wrong direction does not compile.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "FOLDERS;USES;PRIVATELY")
  set(view "${CMAKE_BINARY_DIR}/layers/${name}")
  add_library(${name} STATIC)
  foreach(folder IN LISTS LAYER_FOLDERS)
    file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${name} PRIVATE ${sources})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${view}/${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${view}/${folder}" SYMBOLIC)
  endforeach()
  target_include_directories(${name} PUBLIC "${view}")
  target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_PRIVATELY})
endfunction()
