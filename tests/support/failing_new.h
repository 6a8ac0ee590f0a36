#pragma once
// Makes one chosen allocation of the calling thread fail with std::bad_alloc, to show
// what running out of memory part way through does. The test binary's operator new
// counts while armed; everything else allocates as always.
#include <cstdint>

namespace test_support {

class FailingNew {
 public:
  // The nth allocation (1 = the next) of this thread fails, once.
  explicit FailingNew(std::int64_t nth);
  ~FailingNew();  // disarms
  FailingNew(const FailingNew&) = delete;
  FailingNew& operator=(const FailingNew&) = delete;
  // Whether the chosen allocation was reached (and failed).
  bool tripped() const;
};

}  // namespace test_support
