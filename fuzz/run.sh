#!/bin/sh
# Runs one fuzz target over its seeds and a fresh folder for what it finds.
#   fuzz/run.sh <build>/fuzz <target> [libFuzzer options...]
# The test suite gives a few hundred inputs; a long run, for example:
#   fuzz/run.sh build-clang/fuzz pbn_reader -max_total_time=3600 -jobs=4
# An input that breaks a target is written to the current folder as
# crash-<hash>; run the target on that file alone to see it again.
set -eu
folder="$1"
target="$2"
shift 2
# In memory where the system offers it: the targets write many small files.
base=/dev/shm
[ -d "$base" ] && [ -w "$base" ] || base="${TMPDIR:-/tmp}"
work="$(mktemp -d -p "$base")"
trap 'rm -rf "$work"' EXIT
mkdir "$work/found" "$work/scratch"
VELLOMAR_FUZZ_SCRATCH="$work/scratch" \
  "$folder/fuzz_$target" -max_len=65536 -timeout=30 "$@" "$work/found" "$folder/seeds/$target"
