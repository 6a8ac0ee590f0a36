// The test binary's replacement of the plain operator new and delete: malloc and free,
// with one allocation failing when a FailingNew is armed. The aligned forms stay the
// library's (they pair among themselves).
#include "tests/support/failing_new.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t countdown = 0;  // 0: not armed
thread_local bool tripped_here = false;

void* allocate(std::size_t size) {
  if (countdown > 0 && --countdown == 0) {
    tripped_here = true;
    return nullptr;
  }
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

namespace test_support {
FailingNew::FailingNew(std::int64_t nth) { countdown = nth, tripped_here = false; }
FailingNew::~FailingNew() { countdown = 0; }
bool FailingNew::tripped() const { return tripped_here; }
}  // namespace test_support

void* operator new(std::size_t size) {
  if (void* p = allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
