#!/usr/bin/env bash
# Sets up, builds and runs the main demonstration.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DHPF_TESTS=OFF >/dev/null
cmake --build build -j "$(nproc)"
exec bash scripts/run-demo.sh build
