#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing need, only those that
# are missing (so a ready machine needs no network). Run as root.
set -euo pipefail

packages=(
  # Toolchains: g++ for the main build, clang with its sanitizer runtimes, em++ for the web.
  cmake ninja-build pkg-config g++ clang libclang-rt-14-dev clang-format-14
  emscripten nodejs
  # The window, text and drawing (Mesa draws in software, also off screen through EGL).
  libsdl2-dev libsdl2-ttf-dev libgl-dev libgl1-mesa-dri libegl-mesa0 fonts-dejavu-core
  fonts-noto-color-emoji
  # Maths, JSON and PNG.
  libglm-dev libstb-dev nlohmann-json3-dev
  # Tests and benchmarks; Mono runs the C# program that checks our save files against .NET's
  # binary formatter.
  libgtest-dev libgmock-dev libbenchmark-dev mono-mcs
  # The budget run (bench/run): a display server of its own for the window, xdpyinfo to
  # see it is up, xdotool to hold a finger on the game scene, GNU time for the autoplay's peak
  # memory.
  xvfb x11-utils xdotool time
  # The sound effects' script (scripts/make-sounds.sh) and the screenshots' (make-screenshots.sh).
  sox pngquant
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [[ "$status" == installed ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
  echo "setup: all ${#packages[@]} packages are installed"
  exit 0
fi

echo "setup: installing ${missing[*]}"
apt-get update
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
