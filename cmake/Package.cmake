# What a family's desktop needs of an installed app: the desktop entries (one per edition), the icon in
# the hicolor sizes icongen draws, and the AppStream metainfo; and a Debian package (cpack -G DEB) whose
# dependencies on the runtime libraries come from the executables themselves.
if(TARGET zimzam)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/zimzam.desktop ${CMAKE_SOURCE_DIR}/packaging/zimzam-store.desktop
    DESTINATION share/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/net.fernhollow.marrowguild.zimzam.metainfo.xml DESTINATION share/metainfo)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor/ DESTINATION share/icons/hicolor)
  add_dependencies(zimzam desktop_icon)
endif()

set(CPACK_PACKAGE_NAME zimzam)
set(CPACK_PACKAGE_VENDOR "Fernhollow")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Number-learning games for young children")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zimzam)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zimzam developers <dev@zimzam.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts are looked up by name at run time; opening links needs xdg-open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-dejavu-core, xdg-utils")
include(CPack)
