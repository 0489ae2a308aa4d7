# The baked content, in one folder for all presets. The bake decides for itself what is out of date.

# Debian's own interpreter comes first: it is the one that sees the python3-* packages.
find_program(EMBERLINE_PYTHON python3 HINTS /usr/bin REQUIRED)
set(python ${CMAKE_COMMAND} -E env PYTHONPATH=${CMAKE_SOURCE_DIR}/tools ${EMBERLINE_PYTHON})

get_filename_component(baked_content ${CMAKE_BINARY_DIR}/../content ABSOLUTE)
add_custom_target(content ALL
  COMMAND ${python} -m bake ${CMAKE_SOURCE_DIR}/content ${baked_content}
  COMMENT "Baking content" VERBATIM)

# Relative to the executable's folder, so that no object file depends on where the checkout is.
target_compile_definitions(libraries INTERFACE EMBERLINE_CONTENT_DIR="../../content")

# Building any program that links the game bakes its content too.
add_dependencies(game content)
