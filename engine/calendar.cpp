/*
 * Counts days from the local calendar date rather than from UTC seconds, so the number changes at
 * local midnight; a failed time conversion gives 0.
 */
#include "engine/calendar.h"

#include <chrono>
#include <ctime>

namespace engine {

int local_day_now() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return 0;
  using namespace std::chrono;
  const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                            day{static_cast<unsigned>(local.tm_mday)}};
  return static_cast<int>(sys_days{date}.time_since_epoch().count());
}

}  // namespace engine
