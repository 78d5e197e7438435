# hpf_tables(NAME SOURCES src...): the project NAME.prj in the programs
# directory, for the parse-tree server: each source is copied into NAME.d/
# beside it and translated there by glenpar (so the trees name the sources
# as the programs' hooks do); the project lists the parse-tree
# files in order (paths relative to the project's folder).
include_guard(DIRECTORY)
function(hpf_tables name)
  cmake_parse_arguments(P "" "" "SOURCES" ${ARGN})
  set(dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}.d)
  file(MAKE_DIRECTORY ${dir})
  set(deps "")
  set(lines "")
  foreach(src ${P_SOURCES})
    get_filename_component(path ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(file ${src} NAME)
    string(REGEX REPLACE "\\..*$" "" stem ${file})
    set(dep ${dir}/${stem}.dep)
    add_custom_command(
      OUTPUT ${dep}
      COMMAND ${CMAKE_COMMAND} -E copy ${path} ${dir}/${file}
      COMMAND $<TARGET_FILE:glenpar> ${file}
      DEPENDS glenpar ${path}
      WORKING_DIRECTORY ${dir}
      COMMENT "glenpar ${file} for ${name}.prj"
      VERBATIM)
    list(APPEND deps ${dep})
    string(APPEND lines "${name}.d/${stem}.dep\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}.prj CONTENT "${lines}")
  add_custom_target(${name}_tables ALL DEPENDS ${deps})
endfunction()
