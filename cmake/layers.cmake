# add_layer(<name> <lower layers>...) makes one library of src/<name>/, which may include only the layers named and
# those below them.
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
  target_link_libraries(${owner} PRIVATE libraries)
  # ccache reads this sum in place of the header's bytes when it hashes a source that uses the header.
  set(sum "md5sum < '${copy}.gch'")
  set(recipe)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang would record the times of the headers, and refuse a copy from ccache in a checkout whose files are newer.
    target_compile_options(${owner} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    # clang also records the absolute path of its input, here in the build tree, and refuses the header once that file
    # is gone; no flag makes it look elsewhere. A header that ccache made in another checkout would fail every miss
    # here as soon as that checkout is deleted, so it is always made in its own tree, which takes seconds.
    set_property(TARGET ${owner} PROPERTY CXX_COMPILER_LAUNCHER)
    # Its bytes then name this tree, and a sum of them would keep every user of the header from sharing ccache's
    # results with another checkout. The sum is taken from what it is made of instead: the header, the compiler and
    # the flags, without the tree's own paths. The headers that it includes are among the dependencies of each user,
    # which ccache checks anyway.
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    file(GENERATE OUTPUT ${copy}.recipe CONTENT "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}
${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}} $<TARGET_PROPERTY:${owner},CXX_STANDARD>
$<TARGET_PROPERTY:${owner},COMPILE_OPTIONS>
$<TARGET_PROPERTY:${owner},COMPILE_DEFINITIONS>
$<TARGET_PROPERTY:${owner},INCLUDE_DIRECTORIES>
")
    set(sum "cat '${copy}.cpp' '${copy}.recipe' | sed -e 's|${CMAKE_BINARY_DIR}|<build>|g' -e 's|${CMAKE_SOURCE_DIR}|<source>|g' | md5sum")
    set(recipe ${copy}.recipe)
  endif()
  add_custom_command(OUTPUT ${copy}.gch
    COMMAND ${CMAKE_COMMAND} -E create_hardlink $<TARGET_OBJECTS:${owner}> ${copy}.gch
    COMMAND sh -c "${sum} > '${copy}.gch.sum'"
    DEPENDS ${owner} $<TARGET_OBJECTS:${owner}> ${recipe} VERBATIM)
  add_custom_target(${owner}_ready DEPENDS ${copy}.gch)
endfunction()

function(use_precompiled target owner)
  target_compile_options(${target} PRIVATE -Winvalid-pch "SHELL:-include precompiled/${owner}.h")
  add_dependencies(${target} ${owner}_ready)
endfunction()

precompile(common_header ${CMAKE_SOURCE_DIR}/cmake/precompiled.h)

# All the layers together: what a program that runs the game links.
add_library(game INTERFACE)
target_include_directories(game INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(game INTERFACE libraries)

function(add_layer name)
  # A layer sees its own headers and those of every layer below it, and no other: it compiles against a folder of
  # links to just those, so that an include that reaches up or sideways fails the build.
  set(visible ${name})
  foreach(below IN LISTS ARGN)
    get_property(known GLOBAL PROPERTY emberline_layer_${below} SET)
    if(NOT known)
      message(FATAL_ERROR "The layer ${name} names ${below}, which is not a layer above it in the list")
    endif()
    get_property(seen GLOBAL PROPERTY emberline_layer_${below})
    list(APPEND visible ${seen})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set_property(GLOBAL PROPERTY emberline_layer_${name} ${visible})
  set(view ${CMAKE_BINARY_DIR}/layers/${name})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(layer IN LISTS visible)
    file(RELATIVE_PATH target ${view} ${CMAKE_SOURCE_DIR}/src/${layer})
    file(CREATE_LINK ${target} ${view}/${layer} SYMBOLIC)
  endforeach()

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${view})
  # Linking an object library to another passes on what it may include, and none of its objects.
  target_link_libraries(${name} PUBLIC libraries)
  foreach(below IN LISTS ARGN)
    if(TARGET ${below})
      target_link_libraries(${name} PUBLIC ${below})
    endif()
  endforeach()
  use_precompiled(${name} common_header)
  target_sources(game INTERFACE $<TARGET_OBJECTS:${name}>)
endfunction()
