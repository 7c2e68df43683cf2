# The version header, generated from the root project's version (project(... VERSION ...)).
# Sets version_include_dir to the folder that holds version.hpp.
set(version_include_dir "${CMAKE_BINARY_DIR}/generated/version")
configure_file("${CMAKE_CURRENT_LIST_DIR}/version.hpp.in" "${version_include_dir}/version.hpp" @ONLY)
