# Writes OUT, module hpf_intrinsics: each intrinsic of DEF under the name
# hpf_NAME. A module that gives the intrinsics themselves comes first, since
# a rename needs a module to rename from.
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
file(CONFIGURE OUTPUT ${OUT} CONTENT "! Generated from inserted_intrinsics.def: do not edit.
module hpf_intrinsic_names
${names}  public
end module hpf_intrinsic_names

module hpf_intrinsics
${renames}  private
${publics}end module hpf_intrinsics
")
