/*
 * Converts between calendar dates and day counts, reads and writes dates as text, and tells
 * today's date. The two conversions are inverses, and parse_date() relies on that to refuse days
 * that do not exist.
 */
#include "platform/core/calendar.h"

#include <cstdio>
#include <ctime>

namespace eng {

// The civil-date conversions work in eras of 400 years (146097 days), which repeat exactly.
int32_t days_from_civil(CivilDate d) {
  // Years run from March here, which puts the leap day at the very end of a year.
  const int32_t y = d.year - (d.month <= 2 ? 1 : 0);
  // Division truncates toward zero, so negative years are shifted first to round down: -1 gives
  // era -1, not 0.
  const int32_t era = (y >= 0 ? y : y - 399) / 400;
  const int32_t yoe = y - era * 400;                                           // [0, 399]
  const int32_t mp = d.month > 2 ? d.month - 3 : d.month + 9;                  // March is 0
  const int32_t doy = (153 * mp + 2) / 5 + d.day - 1;                          // [0, 365]
  const int32_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;                   // [0, 146096]
  // The constant moves day 0 to 1970-01-01. That date has era 4 and day 135080 within it, and
  // 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

CivilDate civil_from_days(int32_t days) {
  const int32_t z = days + 719468;
  const int32_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int32_t doe = z - era * 146097;
  // Takes the leap days out before dividing: day 1460, the leap day ending the fourth year, gives
  // (1460 - 1) / 365 = 3.
  const int32_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int32_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int32_t mp = (5 * doy + 2) / 153;
  CivilDate d;
  d.day = doy - (153 * mp + 2) / 5 + 1;
  d.month = mp < 10 ? mp + 3 : mp - 9;
  d.year = yoe + era * 400 + (d.month <= 2 ? 1 : 0);
  return d;
}

std::optional<CivilDate> parse_date(std::string_view t) {
  // The length is tested first, which makes all the fixed indexes below valid.
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  auto number = [&](std::size_t at, std::size_t n, int32_t& out) {
    out = 0;
    for (std::size_t i = at; i < at + n; ++i) {
      if (t[i] < '0' || t[i] > '9') return false;
      out = out * 10 + (t[i] - '0');
    }
    return true;
  };
  CivilDate d;
  if (!number(0, 4, d.year) || !number(5, 2, d.month) || !number(8, 2, d.day)) return std::nullopt;
  if (d.month < 1 || d.month > 12 || d.day < 1) return std::nullopt;
  // A day past its month's end would come back as a day of the next month.
  if (civil_from_days(days_from_civil(d)) != d) return std::nullopt;
  return d;
}

std::string format_date(CivilDate d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", static_cast<int>(d.year), static_cast<int>(d.month),
                static_cast<int>(d.day));
  return buf;
}

CivilDate Calendar::today() const {
  if (fixed_) return *fixed_;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Without a local time, the day is counted in UTC.
  if (!localtime_r(&now, &local)) return civil_from_days(static_cast<int32_t>(now / 86400));
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace eng
