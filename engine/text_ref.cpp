/*
 * Keeps texts in one process-wide pool behind a mutex, indexed both by number and by content.
 * Asking for a text stamps it with the current tick, and a sweep drops those whose stamp is too
 * old. Sweeps run only when a new text is added, so ticks alone free nothing.
 */
#include "engine/text_ref.h"

#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

// Past this many texts, those not drawn for forget_after ticks go.
constexpr std::size_t sweep_above = 4096;
constexpr std::uint64_t forget_after = 600;

struct Entry {
  std::string text;
  std::uint64_t used = 0;
};

struct Pool {
  std::mutex lock;
  std::unordered_map<std::uint32_t, Entry> by_id;
  std::unordered_map<std::string_view, std::uint32_t> by_text;  // views of by_id's texts
  std::uint32_t next = 1;
  std::uint64_t now = 0;
  std::size_t sweep_at = sweep_above;

  void sweep() {
    for (auto it = by_id.begin(); it != by_id.end();) {
      if (now - it->second.used > forget_after) {
        // This goes first: the key views the string that the next line frees.
        by_text.erase(it->second.text);
        it = by_id.erase(it);
      } else {
        ++it;
      }
    }
    // Doubling spaces sweeps out when many texts survive: 5000 left means the next at 10000.
    sweep_at = std::max(sweep_above, by_id.size() * 2);
  }
};

Pool& pool() {
  static Pool p;
  return p;
}

}  // namespace

TextRef TextRef::of(std::string_view text) {
  TextRef r;
  if (text.empty()) return r;
  Pool& p = pool();
  std::lock_guard guard(p.lock);
  auto found = p.by_text.find(text);
  if (found != p.by_text.end()) {
    r.id_ = found->second;
    p.by_id[r.id_].used = p.now;
    return r;
  }
  if (p.by_id.size() >= p.sweep_at) p.sweep();
  r.id_ = p.next++;
  if (p.next == 0) p.next = 1;  // after four billion texts: wraps, long forgotten
  Entry& e = p.by_id[r.id_];
  e.text = std::string(text);
  e.used = p.now;
  // The key must view the stored copy, not the caller's text; map nodes stay put when the table
  // grows.
  p.by_text.emplace(std::string_view(e.text), r.id_);
  return r;
}

// The view outlasts the lock, but only until a sweep drops its text; reading does not renew the
// stamp.
std::string_view TextRef::view() const {
  if (id_ == 0) return {};
  Pool& p = pool();
  std::lock_guard guard(p.lock);
  auto found = p.by_id.find(id_);
  return found == p.by_id.end() ? std::string_view() : std::string_view(found->second.text);
}

void TextRef::tick() {
  Pool& p = pool();
  std::lock_guard guard(p.lock);
  ++p.now;
}

std::size_t TextRef::kept() {
  Pool& p = pool();
  std::lock_guard guard(p.lock);
  return p.by_id.size();
}

}  // namespace engine
