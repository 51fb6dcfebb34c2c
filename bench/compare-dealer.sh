#!/usr/bin/env bash
# Runs the scenarios of bench_dealer through Debian's `dealer` hand generator
# and prints, per scenario, our accepted deals per second divided by its
# accepted deals per second, both measured in this run.
#
#   bash bench/compare-dealer.sh
#
# Environment: SECONDS_PER_RUN (ours, per scenario and dealing, default 2),
# BENCH_BUILD_DIR (default build-release), BENCH_CXX_FLAGS (default
# -march=x86-64-v2, which every x86-64 processor of the last fifteen years
# runs; without it std::mt19937 refills its state with a branchy scalar loop
# that costs about twice as much per draw).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD_DIR:-$root/build-release}
flags=${BENCH_CXX_FLAGS--march=x86-64-v2}
seconds=${SECONDS_PER_RUN:-2}

dealer_bin=$(command -v dealer || true)
[ -z "$dealer_bin" ] && [ -x /usr/games/dealer ] && dealer_bin=/usr/games/dealer
if [ -z "$dealer_bin" ]; then
    echo "Installing Debian's dealer package ..."
    if [ "$(id -u)" -eq 0 ]; then apt_get="apt-get"; else apt_get="sudo apt-get"; fi
    $apt_get install -y dealer >/dev/null || { $apt_get update >/dev/null && $apt_get install -y dealer >/dev/null; }
    dealer_bin=$(command -v dealer || echo /usr/games/dealer)
fi

echo "Building bench_dealer (Release, CXXFLAGS='$flags') in $build ..."
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS="$flags" \
    -DVELLOMAR_BUILD_GUI=OFF -DVELLOMAR_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target bench_dealer -j4 >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Same scenarios as bench_dealer, in dealer's input language; "produce" is
# sized for a run of about a second.
write_scenario() {
    local name=$1 produce=$2 predeal=$3 condition=$4
    {
        echo "generate 200000000"
        echo "produce $produce"
        [ -n "$predeal" ] && echo "predeal $predeal"
        echo "condition $condition"
        echo "action average hcp(north)"
    } >"$work/$name.dl"
}
write_scenario none 1000000 "" "1"
write_scenario south-fixed-east-1nt-west-8-9 2500 "south SK84, HA93, DQJ62, CT75" \
    "hcp(east)>=15 && hcp(east)<=17 && shape(east, any 4333 + any 4432 + any 5332 - 5xxx - x5xx) && hcp(west)>=8 && hcp(west)<=9 && spades(west)<4 && hearts(west)<4"
write_scenario north-20-4441-south-8-9 50 "" \
    "hcp(north)==20 && shape(north, any 4441) && hcp(south)>=8 && hcp(south)<=9"
write_scenario north-7s-south-6h 1000 "" "spades(north)>=7 && hearts(south)>=6"
write_scenario north-0-5 150000 "" "hcp(north)<=5"

echo "Running bench_dealer ($seconds s per scenario and dealing) ..."
"$build/bench/bench_dealer" "$seconds" --csv >"$work/ours.csv"

printf '\n%-30s %6s %14s %14s %14s %14s %10s\n' scenario mode "our att/s" "dealer gen/s" \
    "our acc/s" "dealer acc/s" "acc ratio"
tail -n +2 "$work/ours.csv" | grep ',directed,' | while IFS=, read -r name dealing mode att acc _ _ _; do
    out=$("$dealer_bin" "$work/$name.dl")
    generated=$(sed -n 's/^Generated \([0-9]*\) hands.*/\1/p' <<<"$out")
    produced=$(sed -n 's/^Produced \([0-9]*\) hands.*/\1/p' <<<"$out")
    secs=$(sed -n 's/^Time needed *\([0-9.]*\) sec.*/\1/p' <<<"$out")
    plain_att=$(grep "^$name,brute," "$work/ours.csv" | cut -d, -f4)
    awk -v n="$name" -v m="$mode" -v att="$plain_att" -v acc="$acc" -v g="$generated" -v p="$produced" -v s="$secs" \
        'BEGIN { if (s <= 0) s = 0.001; printf "%-30s %6s %14.0f %14.0f %14.1f %14.1f %10.1f\n",
                 n, m, att, g / s, acc, p / s, acc / (p / s) }'
done
echo
echo "our att/s: plain dealing (brute force) attempts per second; dealer gen/s: hands it generated per second;"
echo "acc ratio: our directed accepted deals per second / dealer's accepted deals per second."
echo
echo "Our full figures:"
column -s, -t <"$work/ours.csv"
