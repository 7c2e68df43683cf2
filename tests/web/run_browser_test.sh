#!/usr/bin/env bash
# Builds the page with emscripten, then drives it in headless Chromium and compares it with the
# headless program. Exits 77 (skipped) where a tool it needs is missing.
#   run_browser_test.sh NATIVE_PROGRAM WORK_DIR [BROOD_ROUNDS_PROGRAM]
set -euo pipefail
native=$1
work=$2
rounds=${3:-}
here=$(cd "$(dirname "$0")" && pwd)

for tool in emcc chromium node npm python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

root=$(cd "$here/../.." && pwd)
# A page folder configured by an earlier layout (the page once had a project of its own) cannot be
# reconfigured from the root project; the folder is this test's own, so it starts again.
cache="$work/page/CMakeCache.txt"
if [ -f "$cache" ] && ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$cache"; then
  rm -rf "$work/page"
fi
mkdir -p "$work/node"
"$root/web/build.sh" "$work/page" "$work/site"
# The page's build of the brood timing, served beside the page (not part of the page itself).
mkdir -p "$work/site/timing"
cp "$work/page/bench/brood_rounds/brood_rounds.js" "$work/page/bench/brood_rounds/brood_rounds.wasm" \
  "$here/brood_rounds_worker.js" "$work/site/timing/"
cp "$here/package.json" "$here/package-lock.json" "$work/node/"
(cd "$work/node" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
node "$here/browser_test.mjs" "$native" "$work/site" "$work" "$work/node" ${rounds:+"$rounds"}
