// The driver script's parser: any text parses or names its bad line, numbers are exact,
// and a long gesture stays one small op.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string source(reinterpret_cast<const char*>(data), size);
  engine::Script script = engine::parse_script(source);
  if (!script.error.empty() && !script.ops.empty()) std::abort();  // a bad line runs nothing
  // Every line makes at most three ops (a tap), whatever its numbers say.
  if (script.ops.size() > 3 * (size + 1)) std::abort();
  for (const engine::ScriptOp& op : script.ops) {
    if (op.kind != engine::ScriptOp::Kind::frame) continue;
    if (op.frames < 1 || op.frames > engine::script_max_wait) std::abort();
    for (int k : {0, 1, op.frames / 2, op.frames - 1}) (void)op.event_at(k);
  }
  return 0;
}
