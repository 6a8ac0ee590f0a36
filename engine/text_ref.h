#pragma once
// The texts of draw commands, each kept once: a command carries a number, so a frame's
// list copies and compares without touching the heap. A text not drawn for a while is
// forgotten; its number is never given to another text, so an old list compared with a
// new one can only find a forgotten text different, never a new one the same.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class TextRef {
 public:
  TextRef() = default;
  // The number of the text, kept from now on (an empty text is 0).
  static TextRef of(std::string_view text);
  // The text, while it is kept (empty once forgotten: read only the current frame's).
  std::string_view view() const;
  std::string str() const { return std::string(view()); }
  operator std::string_view() const { return view(); }  // NOLINT: reads as the text it stands for
  bool empty() const { return id_ == 0; }
  bool operator==(const TextRef&) const = default;
  bool operator==(std::string_view text) const { return view() == text; }

  // Starts a frame of the texts' clock: a text unused for many frames may go.
  static void tick();
  static std::size_t kept();  // for tests

 private:
  std::uint32_t id_ = 0;
};

}  // namespace engine
