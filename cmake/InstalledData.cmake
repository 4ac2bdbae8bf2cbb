# What the installation takes from the build rather than from the sources, made when the program is
# built (it depends on them, so that `make install`, which builds only the program, has them):
# - the program's icon for the desktop's icon theme: resources/kestrova2.art (the picture the main
#   window's frame shows) as PNGs of the theme's usual sizes, written by kestrova-icon-png into
#   build/icons/<size>x<size>/apps/kestrova2.png;
# - the manual page and the change log compressed as Debian installs them (gzip -9n: no name or time
#   inside, so the same sources give the same bytes), in build/packaging/, with the launcher's manual
#   page a link to the program's.
set(KESTROVA_ICON_SIZES 16 32 48 64 128 256)
set(KESTROVA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(KESTROVA_COMPRESSED_DIR ${CMAKE_BINARY_DIR}/packaging)

set(icon_art ${PROJECT_SOURCE_DIR}/resources/kestrova2.art)
set(installed_data)
foreach(size IN LISTS KESTROVA_ICON_SIZES)
  set(png ${KESTROVA_ICON_DIR}/${size}x${size}/apps/kestrova2.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KESTROVA_ICON_DIR}/${size}x${size}/apps
    COMMAND kestrova-icon-png ${icon_art} --size ${size} -o ${png}
    DEPENDS kestrova-icon-png ${icon_art}
    COMMENT "Drawing the ${size}x${size} icon"
    VERBATIM)
  list(APPEND installed_data ${png})
endforeach()

find_program(KESTROVA_GZIP gzip REQUIRED)
foreach(source kestrova2.1 changelog)
  set(compressed ${KESTROVA_COMPRESSED_DIR}/${source}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KESTROVA_COMPRESSED_DIR}
    COMMAND sh -c "\"$0\" -9nc \"$1\" > \"$2\"" ${KESTROVA_GZIP} ${PROJECT_SOURCE_DIR}/packaging/${source} ${compressed}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${source}
    COMMENT "Compressing ${source}"
    VERBATIM)
  list(APPEND installed_data ${compressed})
endforeach()

# The launcher's manual page is the program's.
set(session_manual ${KESTROVA_COMPRESSED_DIR}/kestrova2-session.1.gz)
add_custom_command(
  OUTPUT ${session_manual}
  COMMAND ${CMAKE_COMMAND} -E create_symlink kestrova2.1.gz ${session_manual}
  COMMENT "Linking the launcher's manual page"
  VERBATIM)
list(APPEND installed_data ${session_manual})

add_custom_target(kestrova2_installed_data DEPENDS ${installed_data})
add_dependencies(kestrova2 kestrova2_installed_data)
