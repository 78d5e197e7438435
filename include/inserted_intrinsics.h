// The names inserted code calls intrinsics by (inserted_intrinsics.def).
#ifndef HPF_INSERTED_INTRINSICS_H
#define HPF_INSERTED_INTRINSICS_H

enum inserted_intrinsic {
#define INSERTED_INTRINSIC(name) INTR_##name,
#include "inserted_intrinsics.def"
  INTR_COUNT
};

// The module whose renames give the names, and its USE line.
constexpr const char *kIntrinsicsModule = "hpf_intrinsics";
constexpr const char *kIntrinsicsUse = "      use hpf_intrinsics\n";

// The name inserted code calls intrinsic i by: hpf_ and its own name.
inline const char *intrinsic_name(inserted_intrinsic i) {
  static constexpr const char *names[] = {
#define INSERTED_INTRINSIC(name) "hpf_" #name,
#include "inserted_intrinsics.def"
  };
  return names[i];
}

#endif
