# add_layer(<name> <lower layers>...) makes one library of src/<name>/.
#
# Layers are object libraries: components register themselves with the template loader, and an archive would drop
# those that only a template names.

# Gives the target `owner` a precompiled copy of `header`, which use_precompiled() hands to other targets. CMake's own
# support writes absolute paths into the header, so that ccache could not share anything between two checkouts.
function(precompile owner header)
  set(copy ${CMAKE_BINARY_DIR}/precompiled/${owner}.h)
  configure_file(${header} ${copy} COPYONLY)
  configure_file(${header} ${copy}.cpp COPYONLY)
  add_library(${owner} OBJECT ${copy}.cpp)
  target_compile_options(${owner} PRIVATE -x c++-header)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang would record the times of the headers, and refuse a copy from ccache in a checkout whose files are newer.
    target_compile_options(${owner} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
  target_link_libraries(${owner} PRIVATE libraries)
  add_custom_command(OUTPUT ${copy}.gch
    COMMAND ${CMAKE_COMMAND} -E create_hardlink $<TARGET_OBJECTS:${owner}> ${copy}.gch
    COMMAND sh -c "md5sum < '${copy}.gch' > '${copy}.gch.sum'"
    DEPENDS ${owner} $<TARGET_OBJECTS:${owner}> VERBATIM)
  add_custom_target(${owner}_ready DEPENDS ${copy}.gch)
endfunction()

function(use_precompiled target owner)
  target_compile_options(${target} PRIVATE -Winvalid-pch "SHELL:-include precompiled/${owner}.h")
  add_dependencies(${target} ${owner}_ready)
endfunction()

precompile(common_header ${CMAKE_SOURCE_DIR}/cmake/precompiled.h)

# All the layers together: what a program that runs the game links.
add_library(game INTERFACE)
target_link_libraries(game INTERFACE libraries)

function(add_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC libraries)
  use_precompiled(${name} common_header)
  target_sources(game INTERFACE $<TARGET_OBJECTS:${name}>)
endfunction()
