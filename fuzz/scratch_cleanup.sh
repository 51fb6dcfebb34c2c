#!/bin/sh
# A target run directly (without run.sh) removes its scratch folder when it
# ends, and the folder of a target that was killed goes with the next run.
#   fuzz/scratch_cleanup.sh <build>/fuzz <target>
set -u
folder="$1"
target="$2"
[ -d /dev/shm ] && [ -w /dev/shm ] || { echo "no /dev/shm: nothing to check"; exit 0; }
unset VELLOMAR_FUZZ_SCRATCH
"$folder/fuzz_$target" -runs=20 -seed=1 "$folder/seeds/$target" >/dev/null 2>&1 &
pid=$!
wait $pid
if [ -e "/dev/shm/vellomar-fuzz-$pid" ]; then
  echo "left behind: /dev/shm/vellomar-fuzz-$pid"
  rm -rf "/dev/shm/vellomar-fuzz-$pid"
  exit 1
fi
# A killed target's folder: its process is gone.
"$folder/fuzz_$target" -runs=1000000000 -seed=1 "$folder/seeds/$target" >/dev/null 2>&1 &
pid=$!
sleep 1
kill -9 $pid
wait $pid 2>/dev/null
"$folder/fuzz_$target" -runs=1 -seed=1 "$folder/seeds/$target" >/dev/null 2>&1
if [ -e "/dev/shm/vellomar-fuzz-$pid" ]; then
  echo "a killed target's folder stayed: /dev/shm/vellomar-fuzz-$pid"
  rm -rf "/dev/shm/vellomar-fuzz-$pid"
  exit 1
fi
echo "clean"
