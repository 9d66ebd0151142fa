#!/usr/bin/env bash
# Installs what is missing, builds, and starts the host program, which loads the
# label layout module. Arguments go to korva-host (see README).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "No display found: running on a virtual X server (xvfb-run)." >&2
  exec xvfb-run -a build/bin/korva-host "$@"
fi
exec build/bin/korva-host "$@"
