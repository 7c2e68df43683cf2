# The code page 437 glyphs and Unicode mapping, generated from a Debian font package at build time
# so that the program needs no font at run time. Sets cp437_table_sources to the generated files.
set(TWIGLINGS_FONT "/usr/share/fonts/pc/Px_IBM_CGA.ttf" CACHE FILEPATH "8 x 8 code page 437 font")
set(TWIGLINGS_PYTHON "/usr/bin/python3" CACHE FILEPATH "Python with the fontTools module")

set(cp437_generator "${CMAKE_CURRENT_LIST_DIR}/../tools/generate_cp437_tables.py")
set(cp437_dir "${CMAKE_BINARY_DIR}/generated")
set(cp437_table_sources "${cp437_dir}/font8x8.cpp" "${cp437_dir}/code_page_437.cpp")
file(MAKE_DIRECTORY "${cp437_dir}")
add_custom_command(
  OUTPUT ${cp437_table_sources}
  COMMAND "${TWIGLINGS_PYTHON}" "${cp437_generator}" "${TWIGLINGS_FONT}" "${cp437_dir}"
  DEPENDS "${cp437_generator}" "${TWIGLINGS_FONT}"
  COMMENT "Generating code page 437 tables from ${TWIGLINGS_FONT}")
