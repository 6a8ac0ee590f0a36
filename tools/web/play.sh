#!/usr/bin/env bash
# ./play --web: builds the browser version and serves it on this machine.
#   ./play --web [--build-only] [--port N] [--address A]
# --address 0.0.0.0 serves it to the local network too (a tablet beside the computer).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
serve=1 port=${VRINDLA_WEB_PORT:-8080} address=${VRINDLA_WEB_ADDRESS:-127.0.0.1}
while [ $# -gt 0 ]; do
  case $1 in
    --build-only) serve=0 ;;
    --port) [ $# -ge 2 ] || { echo "vrindla: --port needs a number" >&2; exit 2; }; port=$2; shift ;;
    --address) [ $# -ge 2 ] || { echo "vrindla: --address needs an address" >&2; exit 2; }; address=$2; shift ;;
    *) echo "vrindla: --web takes --build-only, --port N and --address A, not $1" >&2; exit 2 ;;
  esac
  shift
done
"$root/tools/web/build.sh"
[ $serve -eq 1 ] || exit 0
exec python3 "$root/tools/web/serve.py" "$root/build-web/site" --address "$address" --port "$port"
