#!/usr/bin/env bash
# usage: expect_failure.sh REGEX COMMAND...: the command must fail and its
# output must match REGEX.
set -u
regex=$1; shift
out=$("$@" 2>&1)
status=$?
if [ $status -eq 0 ]; then echo "FAILED: exit status 0"; echo "$out"; exit 1; fi
if ! grep -Eq "$regex" <<<"$out"; then echo "FAILED: no /$regex/ in:"; echo "$out"; exit 1; fi
echo "failed as expected (status $status)"
