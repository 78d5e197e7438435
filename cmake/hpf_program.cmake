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
#
# Every object is built by one target of its own, a static library of that
# one object, which programs link whole: a custom command that two programs
# listed would be run by both at once in a parallel build.
include_guard(DIRECTORY)

# Target that compiles src into obj, made once per directory.
function(hpf_object_target target src obj)
  if(TARGET ${target})
    return()
  endif()
  get_filename_component(path ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(name ${src} NAME)
  add_custom_command(
    OUTPUT ${obj}
    COMMAND $<TARGET_FILE:pghpf> -Mfree -g -w -c -o ${obj} ${path}
    DEPENDS pghpf hpfrt brannock ${path}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    COMMENT "pghpf ${name}"
    VERBATIM)
  set_source_files_properties(${obj} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
  add_library(${target} STATIC ${obj})
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE C
    ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/hpf_objects)
endfunction()

function(hpf_object name src)
  hpf_object_target(${name} ${src} ${CMAKE_CURRENT_BINARY_DIR}/${name}.o)
endfunction()

function(hpf_program name)
  cmake_parse_arguments(P "OLDFORMS" "" "SOURCES;OBJECTS;LIBS" ${ARGN})
  set(targets ${P_OBJECTS})
  # the object targets of SOURCES are named after the directory and the base
  file(RELATIVE_PATH dir ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(MAKE_C_IDENTIFIER "${dir}" dir)
  foreach(src ${P_SOURCES})
    get_filename_component(base ${src} NAME_WE)
    set(target hpfobj_${dir}_${base})
    hpf_object_target(${target} ${src} ${CMAKE_CURRENT_BINARY_DIR}/${base}.o)
    list(APPEND targets ${target})
  endforeach()
  set(link -Wl,--whole-archive)
  foreach(t ${targets})
    list(APPEND link $<TARGET_FILE:${t}>)
  endforeach()
  list(APPEND link -Wl,--no-whole-archive)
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
    COMMAND $<TARGET_FILE:pghpf> -g -w -o ${out} ${link}
    DEPENDS pghpf ${targets} ${P_LIBS} ${runtime}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    COMMENT "pghpf -o ${name}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${out})
endfunction()
