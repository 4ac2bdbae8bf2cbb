# What `cmake --install build --prefix P` puts under P: the program (bin/), its screen module
# (lib/kestrova2/, where the program looks for it relative to its own folder), its launcher
# kestrova2-session (bin/), the manual page (share/man/man1/), the applications-menu entry
# (share/applications/) and the log-in entry (etc/xdg/autostart/). docs/install.md explains each.
include(GNUInstallDirs)

install(TARGETS kestrova2 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS kestrova2-sdl-screen LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/kestrova2)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kestrova2.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The launcher and the desktop entries name installed paths, and the prefix is known only when the
# install runs (--prefix): they are written then, by a script that is handed the layout here.
install(CODE "
  set(kestrova_packaging_dir [==[${PROJECT_SOURCE_DIR}/packaging]==])
  set(kestrova_staging_dir [==[${CMAKE_BINARY_DIR}/packaging]==])
  set(kestrova_bindir [==[${CMAKE_INSTALL_BINDIR}]==])
  set(kestrova_datadir [==[${CMAKE_INSTALL_DATADIR}]==])
  set(kestrova_sysconfdir [==[${CMAKE_INSTALL_SYSCONFDIR}]==])
")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/InstallPathFiles.cmake)
