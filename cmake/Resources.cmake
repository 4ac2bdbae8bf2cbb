# kestrova_add_resources(<target> <script.rc> [MODULE <n>] [DEPENDS <files>...])
#
# Compiles the resource script with kestrova-rc into a C++ source and adds it to <target>, whose
# resources then reach FindResource, WinLoadString, DosGetMessage ... under module <n> (default 0, the
# program). Files the script includes or names are tracked through the compiler's depfile; DEPENDS
# adds files it cannot see (generated ones). The target must be an executable (or link the source
# whole), so that the registrar in the generated source is not dropped by the linker.
function(kestrova_add_resources target script)
  cmake_parse_arguments(RES "" "MODULE" "DEPENDS" ${ARGN})
  if(NOT DEFINED RES_MODULE)
    set(RES_MODULE 0)
  endif()
  get_filename_component(script_path ${script} ABSOLUTE)
  get_filename_component(script_name ${script} NAME_WE)
  get_filename_component(script_dir ${script_path} DIRECTORY)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_${script_name}_resources.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND kestrova-rc -I ${script_dir} --module ${RES_MODULE} --depfile ${output}.d -o ${output} ${script_path}
    MAIN_DEPENDENCY ${script_path}
    DEPENDS kestrova-rc ${RES_DEPENDS}
    DEPFILE ${output}.d
    COMMENT "Compiling resources ${script_name}"
    VERBATIM)
  # The registrar in the generated source is the platform's own code built into the program: only
  # that source sees the platform's resource table.
  set_source_files_properties(${output} PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/platform)
  target_sources(${target} PRIVATE ${output})
  target_link_libraries(${target} PRIVATE kestrova_platform)
endfunction()
