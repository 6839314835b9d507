#!/usr/bin/env bash
# Installs what is missing, builds, and then runs the program or the tests.
#
#   ./build.sh run     build and start ZIBORA
#   ./build.sh test    build everything and run every test
#
# Debian packages are installed with apt-get when this runs as root (or with
# sudo when that is available); otherwise the missing ones are listed.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
case "$mode" in run|test) ;; *) echo "usage: $0 run|test" >&2; exit 2 ;; esac

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core fonts-lohit-deva fonts-lohit-telu
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly gstreamer1.0-libav
  gstreamer1.0-alsa
  xvfb xauth xdotool libxcb1-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then sudo=(); elif command -v sudo >/dev/null; then sudo=(sudo); else
    echo "Missing Debian packages (install them as root): ${missing[*]}" >&2; exit 1
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

jobs=$(nproc 2>/dev/null || echo 2)
if [ "$mode" = run ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIBORA_TESTS=OFF >/dev/null
  cmake --build build -j "$jobs"
  exec ./build/zibora
else
  # The student file's tests, its fuzz run among them, under AddressSanitizer
  # and UndefinedBehaviorSanitizer: any report fails the run.
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZIBORA_SANITIZE=ON -DZIBORA_TESTS=ON >/dev/null
  cmake --build build-asan -j "$jobs" --target test_biodata
  ./build-asan/tests/test_biodata --gtest_brief=1

  # Everything, then every test.
  cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIBORA_TESTS=ON -DZIBORA_BENCH=ON >/dev/null
  cmake --build build-test -j "$jobs"
  cd build-test
  exec ctest -j "$jobs" --output-on-failure --timeout 300
fi
