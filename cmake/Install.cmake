# Installs like a desktop program: the program, its window's module, the manual page, a desktop
# entry, the icon in the hicolor theme, AppStream metainfo and the documentation with its example
# files; CPack makes a Debian package of the same that lintian accepts.
include(GNUInstallDirs)

set(twiglings_app_id org.twiglings.Twiglings)

install(TARGETS twiglings RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
if(TARGET twiglings_window_module)
  # The program looks for the module at ../lib/twiglings/modules from its own folder. A folder
  # right under lib/ would make CPack call ldconfig from the package's scripts, which a module
  # opened by its full path never needs.
  install(TARGETS twiglings_window_module LIBRARY DESTINATION lib/twiglings/modules)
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

# The documentation in Debian's shape: the licence as a machine-readable copyright file and the
# changelog compressed without a time stamp.
set(doc_folder "${CMAKE_INSTALL_DATADIR}/doc/twiglings")
install(FILES "${PROJECT_SOURCE_DIR}/packaging/copyright" DESTINATION "${doc_folder}")
set(changelog "${CMAKE_BINARY_DIR}/changelog.gz")
add_custom_command(OUTPUT "${changelog}"
  COMMAND "${TWIGLINGS_GZIP}" -9 -n -c "${PROJECT_SOURCE_DIR}/packaging/changelog" > "${changelog}"
  DEPENDS "${PROJECT_SOURCE_DIR}/packaging/changelog"
  COMMENT "Compressing the changelog")
add_custom_target(twiglings_changelog_gz ALL DEPENDS "${changelog}")
install(FILES "${changelog}" DESTINATION "${doc_folder}")
install(FILES README.md DESTINATION "${doc_folder}")
file(GLOB shipped_docs "${PROJECT_SOURCE_DIR}/TWG.DOC" "${PROJECT_SOURCE_DIR}/docs/TWG.DOC")
install(FILES ${shipped_docs} DESTINATION "${doc_folder}")
install(FILES docs/example-session.keys docs/example-branch.keys docs/example-lineage.csv
              docs/favourites.genes DESTINATION "${doc_folder}/examples")

# What strip leaves that Debian's own packaging removes: the compiler's signature and notes.
find_program(TWIGLINGS_OBJCOPY objcopy)
if(TWIGLINGS_OBJCOPY)
  set(binaries "${CMAKE_INSTALL_BINDIR}/twiglings")
  if(TARGET twiglings_window_module)
    list(APPEND binaries lib/twiglings/modules/twiglings-window.so)
  endif()
  foreach(binary IN LISTS binaries)
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${TWIGLINGS_OBJCOPY}\" --remove-section=.comment
        --remove-section=.note \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${binary}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
  endforeach()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME twiglings)
set(CPACK_PACKAGE_VENDOR "The Twiglings developers")
set(CPACK_PACKAGE_CONTACT "The Twiglings developers <developers@twiglings.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "breed tree-like biomorphs by artificial selection")
# Debian wants the description's lines within 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Biomorphs are small tree-like line drawings whose shape is fixed by eight\n"
  "integer genes. Each generation shows a brood of mutated offspring; the user\n"
  "picks the next parent.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
