# hpf_tables(NAME SOURCES src...): the project NAME.prj in the programs
# directory, for the parse-tree server: each source is translated by glenpar
# into its parse-tree file beside the project, which lists them in order.
function(hpf_tables name)
  cmake_parse_arguments(P "" "" "SOURCES" ${ARGN})
  set(dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  set(deps "")
  set(lines "")
  foreach(src ${P_SOURCES})
    get_filename_component(file ${src} NAME)
    string(REGEX REPLACE "\\..*$" "" stem ${file})
    set(dep ${dir}/${stem}.dep)
    add_custom_command(
      OUTPUT ${dep}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${src} ${dir}/${file}
      COMMAND $<TARGET_FILE:glenpar> ${file}
      DEPENDS glenpar ${CMAKE_CURRENT_SOURCE_DIR}/${src}
      WORKING_DIRECTORY ${dir}
      COMMENT "glenpar ${file}"
      VERBATIM)
    list(APPEND deps ${dep})
    string(APPEND lines "${stem}.dep\n")
  endforeach()
  file(GENERATE OUTPUT ${dir}/${name}.prj CONTENT "${lines}")
  add_custom_target(${name}_tables ALL DEPENDS ${deps})
endfunction()
