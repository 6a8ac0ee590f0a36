#!/usr/bin/env bash
# The browser build in a real browser: builds build-web/site/ and plays it in headless
# chromium (tests/web/browser_test.js). Skipped, with a line saying so, where there is
# no chromium. Screenshots and the page's console go to shots/web/.
set -euo pipefail
cd "$(dirname "$0")/../.."
browser=${CHROMIUM:-chromium}
if ! command -v "$browser" >/dev/null 2>&1; then
  echo "vrindla: the browser test is skipped: no chromium here (./play --web --build-only installs it)" >&2
  exit 0
fi
tools/web/build.sh
CHROMIUM=$browser node --experimental-websocket --no-warnings tests/web/browser_test.js build-web/site shots/web
