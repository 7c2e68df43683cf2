#!/usr/bin/env bash
# Builds the page with Debian's emscripten and puts index.html, page.js, page.css, twiglings.js
# and twiglings.wasm into one folder that any static web host can serve.
#   web/build.sh [BUILD_DIR [SITE_DIR]]    (defaults: build-web and BUILD_DIR/site)
set -euo pipefail
web=$(cd "$(dirname "$0")" && pwd)
build=${1:-$web/../build-web}
site=${2:-$build/site}

emcmake cmake -S "$web" -B "$build" -G Ninja -DCMAKE_INSTALL_PREFIX="$site" >/dev/null
cmake --build "$build"
cmake --install "$build" >/dev/null
echo "The page is in $site"
