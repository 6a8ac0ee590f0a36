#!/usr/bin/env bash
# The browser build's C++ library (emscripten 3.1.6's libc++ 13) lacks the std::ranges
# algorithms: game and engine code that calls them builds here and breaks there.
#   browser_library_test.sh SOURCE_DIR
cd "$1" || exit 1
found=$(grep -rnE 'std::ranges::[a-z_]+ *\(' --include='*.cpp' --include='*.h' \
        core engine game language ui exercises tournament stories achievements about profiles 2>/dev/null)
if [ -n "$found" ]; then
  echo "std::ranges algorithms the browser build cannot compile (use the <algorithm> ones):"
  echo "$found"
  exit 1
fi
echo "no std::ranges algorithms in the game's code"
