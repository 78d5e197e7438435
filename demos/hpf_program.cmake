# hpf_program(NAME SOURCES src... [LIBS lib...]): builds program NAME into the
# programs directory from HPF sources through pghpf (each source compiled to
# an object of the same base name), linked with LIBS, then the steering run
# time and the stand-ins of the outside routines. Libraries named in LIBS
# come first, so the older entry forms of server/compat replace corvane's.
find_package(PkgConfig REQUIRED)
pkg_check_modules(HPF_DEMO_TIRPC REQUIRED libtirpc)
set(HPF_DEMO_RUNTIME stophandler corvane hpfconnect passivesock pawley brannock hpfvis)

function(hpf_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  set(objects "")
  foreach(src ${P_SOURCES})
    get_filename_component(base ${src} NAME_WE)
    set(obj ${CMAKE_CURRENT_BINARY_DIR}/${base}.o)
    add_custom_command(
      OUTPUT ${obj}
      COMMAND $<TARGET_FILE:pghpf> -Mfree -g -w -c -o ${obj} ${CMAKE_CURRENT_SOURCE_DIR}/${src}
      DEPENDS pghpf hpfrt ${CMAKE_CURRENT_SOURCE_DIR}/${src}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      COMMENT "pghpf ${src}"
      VERBATIM)
    list(APPEND objects ${obj})
  endforeach()
  set(link "")
  foreach(lib ${P_LIBS} ${HPF_DEMO_RUNTIME})
    list(APPEND link $<TARGET_FILE:${lib}>)
  endforeach()
  set(out ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name})
  add_custom_command(
    OUTPUT ${out}
    COMMAND $<TARGET_FILE:pghpf> -g -w -o ${out} ${objects}
            -Wl,--start-group ${link} -Wl,--end-group ${HPF_DEMO_TIRPC_LDFLAGS} -lstdc++
    DEPENDS pghpf ${objects} ${P_LIBS} ${HPF_DEMO_RUNTIME}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    COMMENT "pghpf -o ${name}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${out})
endfunction()
