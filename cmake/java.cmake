# The bridge's Java back end is built only where a JDK is found. The game needs none, and never links the machine.
find_package(Java 11 QUIET COMPONENTS Development)
if(Java_FOUND)
  file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
  get_filename_component(JAVA_HOME ${javac}/../.. ABSOLUTE)
  find_package(JNI QUIET COMPONENTS JVM)
endif()

# Gives a source the JNI headers, or leaves it out of the build.
function(needs_java source)
  if(JNI_FOUND)
    set_source_files_properties(${source} PROPERTIES INCLUDE_DIRECTORIES "${JNI_INCLUDE_DIRS}")
  else()
    set_source_files_properties(${source} PROPERTIES HEADER_FILE_ONLY ON)
  endif()
endfunction()

needs_java(src/engine/bridge/jni_bridge.cpp)
