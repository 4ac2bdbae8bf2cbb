# What `cmake --install build --prefix P` puts under P: the program (bin/), its screen module
# (lib/kestrova2/, where the program looks for it relative to its own folder), its launcher
# kestrova2-session (bin/), the manual page (share/man/man1/), the icon (share/icons/hicolor/), the
# software-centre data (share/metainfo/), the copyright and change log (share/doc/kestrova2/), the
# applications-menu entry (share/applications/) and the log-in entry (etc/xdg/autostart/, /etc/xdg/
# autostart/ for the prefix /usr). docs/install.md explains each; cmake/Package.cmake packs the same.
include(GNUInstallDirs)

install(TARGETS kestrova2 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS kestrova2-sdl-screen LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/kestrova2)
install(FILES ${KESTROVA_COMPRESSED_DIR}/kestrova2.1.gz ${KESTROVA_COMPRESSED_DIR}/kestrova2-session.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${KESTROVA_COMPRESSED_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kestrova2)
foreach(size IN LISTS KESTROVA_ICON_SIZES)
  install(FILES ${KESTROVA_ICON_DIR}/${size}x${size}/apps/kestrova2.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kestrova2.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The launcher and the desktop entries name installed paths, and the prefix is known only when the
# install runs (--prefix): they are written then, by a script that is handed the layout here.
install(CODE "
  set(kestrova_packaging_dir [==[${PROJECT_SOURCE_DIR}/packaging]==])
  set(kestrova_staging_dir [==[${CMAKE_BINARY_DIR}/packaging/staged]==])
  set(kestrova_bindir [==[${CMAKE_INSTALL_BINDIR}]==])
  set(kestrova_datadir [==[${CMAKE_INSTALL_DATADIR}]==])
  set(kestrova_sysconfdir [==[${CMAKE_INSTALL_SYSCONFDIR}]==])
")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/InstallPathFiles.cmake)
