#!/usr/bin/env bash
# Installs what is missing, builds the game (release, build/) and opens it in a window.
# Arguments are passed on to build/bin/hallpass.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh
cmake --workflow --preset play
exec build/bin/hallpass "$@"
