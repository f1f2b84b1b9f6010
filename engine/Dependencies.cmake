# Third-party libraries of the engine's modules. Each module appends its own lines.

# Services: images, HTTP, audio.
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(CURL REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
pkg_check_modules(DEFLATE REQUIRED IMPORTED_TARGET libdeflate)
target_link_libraries(engine PUBLIC PNG::PNG JPEG::JPEG PkgConfig::DEFLATE CURL::libcurl
                                    SDL2::SDL2 SDL2_mixer::SDL2_mixer)
target_compile_definitions(engine PRIVATE
  IRONMEADOW_DEFAULT_ASSET_ROOT="${CMAKE_BINARY_DIR}/assets")

# JNI: the headers only. A library loaded by a VM gets libjvm's symbols from the VM itself; the
# test binaries that start a VM link JNI::JVM.
if("$ENV{JAVA_HOME}" STREQUAL "" AND EXISTS /usr/lib/jvm/java-17-openjdk-amd64)
  set(ENV{JAVA_HOME} /usr/lib/jvm/java-17-openjdk-amd64)
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
target_include_directories(engine PUBLIC ${JNI_INCLUDE_DIRS})

# Rendering: OpenGL ES 2.0 and the particle files' XML reader.
pkg_check_modules(GLES2 REQUIRED IMPORTED_TARGET glesv2)
find_package(pugixml CONFIG REQUIRED)
target_link_libraries(engine PUBLIC PkgConfig::GLES2 pugixml::pugixml)
