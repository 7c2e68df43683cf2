#!/usr/bin/env bash
# Builds the page with Debian's emscripten (the web preset of the root project) and puts it into
# one folder that any static web host can serve.
#   web/build.sh [BUILD_DIR [SITE_DIR]]    (defaults: build-web and BUILD_DIR/site)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-web}")
site=$(realpath -m "${2:-$build/site}")

cd "$root"
cmake --preset web -B "$build" -DCMAKE_INSTALL_PREFIX="$site" >/dev/null
cmake --build "$build"
cmake --install "$build" >/dev/null
echo "The page is in $site"
