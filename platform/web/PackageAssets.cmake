# Sorts the generated asset root for the page (cmake -P): everything the title menu and the map
# need goes into the preloaded package (CORE), the level pictures and the mini-games' art are
# served one file each from SITE/assets/ and fetched when first read; LIST names those.
#   cmake -DASSETS=... -DCORE=... -DSITE=... -DLIST=... -P PackageAssets.cmake
set(lazy_pattern "^(levels|minigames)/")
file(REMOVE_RECURSE ${CORE} ${SITE}/assets)
file(MAKE_DIRECTORY ${CORE} ${SITE}/assets)
file(GLOB_RECURSE files RELATIVE ${ASSETS} ${ASSETS}/*)
list(SORT files)
set(lazy "")
foreach(file ${files})
  get_filename_component(folder ${file} DIRECTORY)
  if(file MATCHES "${lazy_pattern}")
    file(COPY ${ASSETS}/${file} DESTINATION ${SITE}/assets/${folder})
    string(APPEND lazy "${file}\n")
  else()
    file(COPY ${ASSETS}/${file} DESTINATION ${CORE}/${folder})
  endif()
endforeach()
get_filename_component(list_folder ${LIST} DIRECTORY)
file(MAKE_DIRECTORY ${list_folder})
file(WRITE ${LIST} "${lazy}")
