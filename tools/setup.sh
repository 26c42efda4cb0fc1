#!/usr/bin/env bash
# Installs, on a Debian 12 machine, every package the build, the tests and the
# benchmarks need. Packages already installed are skipped, so a second run is quick.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev lld
  libwxgtk3.2-dev libwxgtk-webview3.2-dev
  libcairo2-dev libpango1.0-dev libgdk-pixbuf-2.0-dev libgtk-3-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libpugixml-dev
  xvfb xauth xfonts-base openbox libxtst-dev libx11-dev
  fonts-liberation2 fonts-noto-cjk
  python3 python3-venv sqlite3
  libxml2-utils nodejs
  libsystemd-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
