#!/usr/bin/env bash
# Configures and builds everything into build/ (programs in build/bin, libraries in build/lib).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
# ccache (installed by install-deps.sh) keeps rebuilds of other checkouts quick:
# paths inside the checkout are hashed relative to it, so a clone elsewhere
# reuses the objects of this one.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
cmake --build build -j"$jobs"
