# `make deb`: the files of the installation under /usr (the log-in entry under /etc), packed by
# CPack's DEB generator into build/kestrova2_<version>_<arch>.deb. Its dependencies are what
# dpkg-shlibdeps finds for the program, the libraries it opens at their first use (FreeType,
# fontconfig, libpng: no link records them) and the font packages behind the program's faces.
# docs/install.md says how it is built and checked.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrova2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kestrova Works")
set(CPACK_PACKAGE_CONTACT "the Kestrova/2 developers <kestrova2@kestrova.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop reminder of the events due in the coming days")
set(CPACK_PACKAGE_DESCRIPTION "Kestrova/2 keeps a list of dated events, birthdays and anniversaries among
them, and shows in a small window those that fall due today or within the
days of notice each one asks for. Started at log-in it plays a short tune
when a due event asks for one, and goes away by itself when nothing is due.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
# The install runs with the prefix /usr into a staging root (DESTDIR): the launcher and the desktop
# entries name the paths the files have once installed.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libfreetype6, libfontconfig1, libpng16-16, fonts-dejavu-core, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kestrova.org/")
# The log-in entry in /etc is the administrator's to change: an upgrade keeps a changed one.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
