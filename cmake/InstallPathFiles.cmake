# Runs when the install runs (install(SCRIPT), after cmake/Install.cmake has set the kestrova_*
# variables): writes the launcher and the two desktop entries with the final paths under
# CMAKE_INSTALL_PREFIX, and installs them. DESTDIR, when set, is prepended by file(INSTALL) only, so
# the files name the paths they will have once the staged tree is in place.

# An install directory as an absolute path: GNUInstallDirs values may be either.
function(kestrova_install_path dir out)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

# A path as a single-quoted POSIX shell word: nothing inside is interpreted; a ' ends the quote,
# is escaped and the quote goes on.
function(kestrova_shell_word path out)
  string(REPLACE "'" "'\\''" quoted "${path}")
  set(${out} "'${quoted}'" PARENT_SCOPE)
endfunction()

# A path as the program of a desktop entry's Exec line: quoted in double quotes with ", `, $ and \
# escaped, % doubled (a lone one starts a field code), and then \ escaped once more, because the
# string escapes of the file are undone before the quoting is. The program's path may not hold "="
# and a line break cannot stand in the one-line value.
function(kestrova_exec_program path out)
  if(path MATCHES "[=\n\r]")
    message(FATAL_ERROR "A desktop entry cannot start a program whose path holds '=' or a line break: ${path}")
  endif()
  string(REPLACE "\\" "\\\\" quoted "${path}")
  string(REPLACE "\"" "\\\"" quoted "${quoted}")
  string(REPLACE "`" "\\`" quoted "${quoted}")
  string(REPLACE "$" "\\$" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  set(${out} "\"${quoted}\"" PARENT_SCOPE)
endfunction()

kestrova_install_path("${kestrova_bindir}" bindir)
kestrova_install_path("${kestrova_datadir}/applications" applications_dir)
# For the prefix /usr (the package's) the configuration goes into /etc, as GNUInstallDirs decides
# at configure time; the prefix is known only now.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr" AND kestrova_sysconfdir STREQUAL "etc")
  set(kestrova_sysconfdir "/etc")
endif()
kestrova_install_path("${kestrova_sysconfdir}/xdg/autostart" autostart_dir)
set(launcher "${bindir}/kestrova2-session")
# Written apart for each prefix and staging root: installs that run at the same time (a package
# being made while the build is installed elsewhere) never write each other's files.
string(MD5 install_key "$ENV{DESTDIR}\n${CMAKE_INSTALL_PREFIX}")
string(SUBSTRING "${install_key}" 0 12 install_key)
set(kestrova_staging_dir "${kestrova_staging_dir}/${install_key}")

kestrova_shell_word("${bindir}/kestrova2" KESTROVA2_PROGRAM_SH)
kestrova_shell_word("${autostart_dir}/kestrova2.desktop" KESTROVA2_AUTOSTART_ENTRY_SH)
configure_file("${kestrova_packaging_dir}/kestrova2-session.in" "${kestrova_staging_dir}/kestrova2-session" @ONLY)
file(INSTALL "${kestrova_staging_dir}/kestrova2-session" DESTINATION "${bindir}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The menu entry starts the program in normal mode, the log-in entry in start-up mode.
function(kestrova_install_desktop_entry KESTROVA2_EXEC kind destination)
  set(staged "${kestrova_staging_dir}/${kind}/kestrova2.desktop")
  configure_file("${kestrova_packaging_dir}/kestrova2.desktop.in" "${staged}" @ONLY)
  file(INSTALL "${staged}" DESTINATION "${destination}")
endfunction()

kestrova_exec_program("${launcher}" exec_launcher)
kestrova_install_desktop_entry("${exec_launcher}" applications "${applications_dir}")
kestrova_install_desktop_entry("${exec_launcher} startup" autostart "${autostart_dir}")
