# Third-party libraries of the engine's modules. Each module appends its own lines.

# Services: images, HTTP, audio.
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(CURL REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
target_link_libraries(engine PUBLIC PNG::PNG JPEG::JPEG CURL::libcurl SDL2::SDL2
                                    SDL2_mixer::SDL2_mixer)
target_compile_definitions(engine PRIVATE
  IRONMEADOW_DEFAULT_ASSET_ROOT="${CMAKE_BINARY_DIR}/assets")

# Rendering: OpenGL ES 2.0 and the particle files' XML reader.
pkg_check_modules(GLES2 REQUIRED IMPORTED_TARGET glesv2)
find_package(pugixml CONFIG REQUIRED)
target_link_libraries(engine PUBLIC PkgConfig::GLES2 pugixml::pugixml)
