#!/usr/bin/env bash
# Runs the newest demonstration that works end to end, from a built tree ($1).
set -euo pipefail
bin="$(cd "${1:-build}" && pwd)/bin"
"$bin/treedemo"
