#!/usr/bin/env bash
# Zellora's one set-up script.
#   bash build.sh play   install what is missing, build, and start the game
#   bash build.sh test   install what is missing, build, and run every test
#   bash build.sh bench  install what is missing, build and run the benchmark
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake pkg-config qt6-base-dev libgl-dev libsdl2-mixer-dev
          libjpeg-dev libgtest-dev googletest timgm6mb-soundfont fonts-liberation
          fontconfig libbenchmark-dev)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

build() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j"$(nproc)"
}

case "${1:-}" in
  play)
    install_missing
    build
    exec build/zellora/zellora
    ;;
  test)
    install_missing
    build
    export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
    cd build && ctest --output-on-failure -j"$(nproc)"
    ;;
  bench)
    install_missing
    build
    cmake --build build -j"$(nproc)" --target zl_bench
    shift
    exec build/bin/zl_bench "$@"
    ;;
  *)
    echo "usage: bash build.sh play|test|bench" >&2
    exit 2
    ;;
esac
