# The programs in bin/.
function(add_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE game)
  use_precompiled(${name} common_header)
endfunction()

set_source_files_properties(src/app/command_line.cpp PROPERTIES
  COMPILE_DEFINITIONS EMBERLINE_VERSION="${PROJECT_VERSION}")
add_program(emberline src/app/main.cpp)
include(cmake/install.cmake)

# The driver is also a library, for the scenario tests and the benchmarks.
file(GLOB_RECURSE sources CONFIGURE_DEPENDS tools/drive/*.cpp)
list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
add_library(drive OBJECT ${sources})
target_include_directories(drive PUBLIC tools src)
target_link_libraries(drive PUBLIC libraries)
use_precompiled(drive common_header)
add_program(emberline-drive tools/drive/main.cpp)
target_link_libraries(emberline-drive PRIVATE drive)

file(GLOB sources CONFIGURE_DEPENDS tools/bot/*.cpp)
add_program(emberline-bot ${sources})
target_link_libraries(emberline-bot PRIVATE drive)

find_package(benchmark REQUIRED)
file(GLOB_RECURSE sources CONFIGURE_DEPENDS tools/bench/*.cpp)
add_program(emberline-bench ${sources})
target_link_libraries(emberline-bench PRIVATE drive benchmark::benchmark_main)

pkg_check_modules(HTTP_SERVER REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
file(GLOB sources CONFIGURE_DEPENDS tools/services/*.cpp)
add_executable(emberline-services ${sources})
target_include_directories(emberline-services PRIVATE tools)
target_link_libraries(emberline-services PRIVATE engine framework PkgConfig::HTTP_SERVER)
use_precompiled(emberline-services common_header)
add_dependencies(emberline-services content)
