# Each library's include path gives only what it may use, as the README's layout draws the
# arrows: a folder in the build tree holding links to the library's own folder and to the folders
# it may include from, so that an include against the arrows does not compile. The tests, tools,
# benchmarks and fuzz targets see the whole tree.
function(twiglings_include_view target)
  set(view "${CMAKE_BINARY_DIR}/include-views/${target}")
  file(MAKE_DIRECTORY "${view}")
  foreach(folder IN LISTS ARGN)
    if(NOT EXISTS "${view}/${folder}")
      file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${view}/${folder}" SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PRIVATE "${view}")
endfunction()
