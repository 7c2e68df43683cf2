# Installs like a desktop program: the program, its window's module, the manual page, TWG.DOC, a
# desktop entry, the icon in the hicolor theme and AppStream metainfo; CPack makes a Debian package
# of the same.
include(GNUInstallDirs)

set(twiglings_app_id org.twiglings.Twiglings)

install(TARGETS twiglings RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
if(TARGET twiglings_window_module)
  # The program looks for the module at ../lib/twiglings from its own folder.
  install(TARGETS twiglings_window_module LIBRARY DESTINATION lib/twiglings)
endif()

if(TARGET twiglings_manual_page)
  # Compressed, and without a time stamp, as Debian keeps its manual pages.
  find_program(TWIGLINGS_GZIP gzip REQUIRED)
  add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/twiglings.1.gz"
    COMMAND "${TWIGLINGS_GZIP}" -9 -n -f -k "${CMAKE_BINARY_DIR}/twiglings.1"
    DEPENDS twiglings_manual_page "${CMAKE_BINARY_DIR}/twiglings.1"
    COMMENT "Compressing the manual page" VERBATIM)
  add_custom_target(twiglings_manual_page_gz ALL DEPENDS "${CMAKE_BINARY_DIR}/twiglings.1.gz")
  install(FILES "${CMAKE_BINARY_DIR}/twiglings.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endif()

# The guide the title screen names, read beside the program in the build folder as in the package.
configure_file(docs/TWG.DOC "${CMAKE_BINARY_DIR}/TWG.DOC" COPYONLY)
install(FILES docs/TWG.DOC DESTINATION "${CMAKE_INSTALL_DOCDIR}")

install(FILES "packaging/${twiglings_app_id}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
configure_file("packaging/${twiglings_app_id}.metainfo.xml"
               "${CMAKE_BINARY_DIR}/${twiglings_app_id}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/${twiglings_app_id}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

foreach(size IN LISTS TWIGLINGS_ICON_SIZES)
  install(FILES "${TWIGLINGS_ICON_DIR}/${size}x${size}/twiglings.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${TWIGLINGS_ICON_DIR}/scalable/twiglings.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME twiglings)
set(CPACK_PACKAGE_VENDOR "The Twiglings developers")
set(CPACK_PACKAGE_CONTACT "The Twiglings developers <twiglings@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "breed tree-like biomorphs by artificial selection")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Biomorphs are small tree-like line drawings whose shape is fixed by eight integer genes. "
  "Each generation shows a brood of mutated offspring; the user picks the next parent.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
