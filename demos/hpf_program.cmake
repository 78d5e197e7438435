# Building HPF programs through pghpf against the shared run time (runtime/):
#
# hpf_object(NAME SOURCE): compiles SOURCE into the object NAME.o of this
#   directory, a target of its own.
# hpf_program(NAME [SOURCES src...] [OBJECTS name...] [LIBS lib...] [OLDFORMS]):
#   links program NAME into the programs directory from the objects of
#   SOURCES (each compiled once per directory to an object of its base name)
#   and the hpf_object targets OBJECTS of this directory. The run-time entry
#   points are bound at load time from -lbrisel -lquorlis, or, with OLDFORMS
#   (the two-argument start-up and the registration without attribute word),
#   from -lmossrin -lbrisel -ltokrane. The static libraries LIBS come first:
#   their entry points replace those of the shared libraries.
include_guard(DIRECTORY)

function(hpf_compile_rule src obj)
  get_property(done DIRECTORY PROPERTY HPF_OBJECTS)
  if(obj IN_LIST done)
    return()
  endif()
  set_property(DIRECTORY APPEND PROPERTY HPF_OBJECTS ${obj})
  get_filename_component(path ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(name ${src} NAME)
  add_custom_command(
    OUTPUT ${obj}
    COMMAND $<TARGET_FILE:pghpf> -Mfree -g -w -c -o ${obj} ${path}
    DEPENDS pghpf hpfrt ${path}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    COMMENT "pghpf ${name}"
    VERBATIM)
endfunction()

function(hpf_object name src)
  set(obj ${CMAKE_CURRENT_BINARY_DIR}/${name}.o)
  hpf_compile_rule(${src} ${obj})
  add_custom_target(${name} ALL DEPENDS ${obj})
endfunction()

function(hpf_program name)
  cmake_parse_arguments(P "OLDFORMS" "" "SOURCES;OBJECTS;LIBS" ${ARGN})
  set(objects "")
  foreach(src ${P_SOURCES})
    get_filename_component(base ${src} NAME_WE)
    set(obj ${CMAKE_CURRENT_BINARY_DIR}/${base}.o)
    hpf_compile_rule(${src} ${obj})
    list(APPEND objects ${obj})
  endforeach()
  foreach(o ${P_OBJECTS})
    list(APPEND objects ${CMAKE_CURRENT_BINARY_DIR}/${o}.o)
  endforeach()
  set(link "")
  foreach(lib ${P_LIBS})
    list(APPEND link $<TARGET_FILE:${lib}>)
  endforeach()
  if(P_LIBS)
    list(APPEND link -lstdc++)
  endif()
  if(P_OLDFORMS)
    set(runtime mossrin brisel tokrane)
  else()
    set(runtime brisel quorlis)
  endif()
  # Every one is loaded, even where the program names none of its symbols.
  list(APPEND link -Wl,--no-as-needed)
  foreach(lib ${runtime})
    list(APPEND link -l${lib})
  endforeach()
  set(out ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name})
  add_custom_command(
    OUTPUT ${out}
    COMMAND $<TARGET_FILE:pghpf> -g -w -o ${out} ${objects} ${link}
    DEPENDS pghpf ${objects} ${P_OBJECTS} ${P_LIBS} ${runtime}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    COMMENT "pghpf -o ${name}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${out})
endfunction()
