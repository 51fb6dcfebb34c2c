#!/usr/bin/env bash
# Installs what is missing, builds, and then either starts the program
# ("run") or runs every test ("test"). Safe to run again and again.
set -euo pipefail

mode="${1:-run}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELLOMAR_BUILD_DIR:-$here/build}"

packages=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libdds-dev
          libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          # The Chinese interface needs a font that holds Chinese characters.
          fonts-wqy-microhei)
# The tests run where common fonts stand in for "Arial" and friends (as they
# do wherever Ghostscript or ImageMagick is installed), so that no drawing
# may lean on a named font holding a glyph.
if [[ $mode == test ]]; then packages+=(fonts-urw-base35); fi
# A window manager frames a window only once it shows: the window-placement
# test runs on a virtual X screen under one, as on a desktop.
if [[ $mode == test ]]; then packages+=(xvfb openbox); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
      echo "Installing packages needs root: run this as root, or install sudo." >&2
      exit 1
    fi
    sudo_cmd=(sudo)
  fi
  "${sudo_cmd[@]}" apt-get update -qq
  # sudo drops the caller's environment, so the variable goes through env.
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

case "$mode" in
  run)
    exec "$build/app/vellomar"
    ;;
  test)
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
    ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
