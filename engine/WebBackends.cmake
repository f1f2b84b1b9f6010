# The engine in the browser build: the backends under src/web/ (Web Audio, images through the stb
# decoder, HTTP through fetch) take the place of the native ones, which need SDL, libcurl, libpng
# and libjpeg. The XML reader comes from platform/web/WebBuild.cmake.
set(ENGINE_NATIVE_ONLY_SOURCES
  services/SdlAudioBackend.cpp
  services/HttpClient.cpp
  services/ImageCodecs.cpp)
get_target_property(engine_sources engine SOURCES)
foreach(native ${ENGINE_NATIVE_ONLY_SOURCES})
  list(REMOVE_ITEM engine_sources ${CMAKE_CURRENT_SOURCE_DIR}/src/${native})
endforeach()
set_target_properties(engine PROPERTIES SOURCES "${engine_sources}")

find_path(STB_IMAGE_INCLUDE stb_image.h PATHS /usr/include/stb NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# stb's folder holds only stb headers, so it cannot shadow the WebAssembly system headers.
target_include_directories(engine SYSTEM PRIVATE ${STB_IMAGE_INCLUDE})
target_include_directories(engine PUBLIC ${IRONMEADOW_WEB_JNI_INCLUDE_DIRS})
target_link_libraries(engine PUBLIC pugixml::pugixml)
target_compile_definitions(engine PRIVATE IRONMEADOW_DEFAULT_ASSET_ROOT="/assets")
