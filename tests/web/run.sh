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
# The test speaks the DevTools protocol over node's own WebSocket (node 20 with a flag, 22 without).
node_flags=(--experimental-websocket --no-warnings)
if ! node "${node_flags[@]}" -e 'process.exit(typeof WebSocket === "function" ? 0 : 1)' 2>/dev/null; then
  node_flags=(--no-warnings)
  if ! node -e 'process.exit(typeof WebSocket === "function" ? 0 : 1)' 2>/dev/null; then
    echo "vrindla: the browser test is skipped: this node ($(node --version 2>/dev/null || echo none)) has no WebSocket (node 20 or newer has)" >&2
    exit 0
  fi
fi
tools/web/build.sh
CHROMIUM=$browser node "${node_flags[@]}" tests/web/browser_test.js build-web/site shots/web
