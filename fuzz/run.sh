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
found="$(mktemp -d)"
trap 'rm -rf "$found"' EXIT
"$folder/fuzz_$target" -max_len=65536 -timeout=30 "$@" "$found" "$folder/seeds/$target"
