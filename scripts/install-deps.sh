#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, then
# the npm packages of the local rendering service (tools/zpl-render).
# Only what is missing is installed, so a second run is quick.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libqt6opengl6-dev libgl-dev libegl-dev libxkbcommon-dev
  libqscintilla2-qt6-dev
  libsqlite3-dev libboost-dev
  libcups2-dev cups cups-client cups-bsd poppler-utils
  libbenchmark-dev
  xvfb xauth fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done
# Node.js may come from elsewhere than Debian (NodeSource ships npm inside its
# nodejs): the programs count, not the package names.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)

if ((${#missing[@]})); then
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The rendering service's packages, exactly as package-lock.json pins them.
# npm writes node_modules/.package-lock.json on every install.
service=tools/zpl-render
if [[ ! -f $service/node_modules/.package-lock.json || $service/package-lock.json -nt $service/node_modules/.package-lock.json ]]; then
  echo "Installing the npm packages of $service"
  (cd "$service" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null)
fi
