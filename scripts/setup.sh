#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need. Idempotent:
# runs apt-get only when something is missing.
set -euo pipefail
pkgs=(build-essential cmake g++ gfortran flex libfl-dev libtirpc-dev netbase
      openmpi-bin libopenmpi-dev libgtest-dev libgmock-dev libbenchmark-dev
      python3 pkg-config clang libclang-rt-14-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
