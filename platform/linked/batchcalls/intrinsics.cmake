# Writes OUT, module hpf_intrinsics: each intrinsic of DEF under the name
# hpf_NAME; and module hpf_newer_calls: each entry of CALLS that the newer
# call set calls by a name other than its own, under that name. A module
# that gives the intrinsics or entries themselves comes first, since a
# rename needs a module to rename from.
file(STRINGS ${DEF} entries REGEX "^INSERTED_INTRINSIC\\(")
set(names "")
set(renames "")
set(publics "")
foreach(e IN LISTS entries)
  string(REGEX REPLACE "^INSERTED_INTRINSIC\\(([a-z_]+)\\).*" "\\1" n "${e}")
  string(APPEND names "  intrinsic :: ${n}\n")
  string(APPEND renames "  use hpf_intrinsic_names, only: hpf_${n} => ${n}\n")
  string(APPEND publics "  public :: hpf_${n}\n")
endforeach()
# CALL_ENTRY(id, name, entry, hook, batch, newer, newer_max)
file(STRINGS ${CALLS} calls REGEX "^CALL_ENTRY\\(")
set(externals "")
set(call_renames "")
set(call_publics "")
foreach(e IN LISTS calls)
  string(REGEX REPLACE "[ \t]" "" e "${e}")
  string(REGEX REPLACE "^CALL_ENTRY\\(([^)]*)\\).*" "\\1" e "${e}")
  string(REPLACE "," ";" f "${e}")
  list(GET f 1 n)
  list(GET f 2 own)
  list(GET f 5 newer)
  list(GET f 6 newer_max)
  # an entry called with two argument counts is reached through a pointer
  # bound to this name (pghpf)
  if(n STREQUAL own AND NOT newer EQUAL 0 AND NOT newer EQUAL newer_max)
    string(APPEND externals "  external :: ${n}\n")
  endif()
  if(NOT n STREQUAL own AND NOT newer EQUAL 0)
    string(APPEND externals "  external :: ${own}\n")
    string(APPEND call_renames "  use hpf_call_names, only: ${n} => ${own}\n")
    string(APPEND call_publics "  public :: ${n}\n")
  endif()
endforeach()
file(CONFIGURE OUTPUT ${OUT} CONTENT "! Generated from inserted_intrinsics.def and call_entries.def: do not edit.
module hpf_intrinsic_names
${names}  public
end module hpf_intrinsic_names

module hpf_intrinsics
${renames}  private
${publics}end module hpf_intrinsics

module hpf_call_names
${externals}  public
end module hpf_call_names

module hpf_newer_calls
${call_renames}  use hpf_follow_calls, only: hpf_follow
  private
${call_publics}  public :: hpf_follow
end module hpf_newer_calls
")
