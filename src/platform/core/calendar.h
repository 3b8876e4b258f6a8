#pragma once
// The one clock the game asks for the date: the device's local calendar day, or a day set by
// hand (the console's `clock YYYY-MM-DD`, for tests). Game code never reads the system time
// itself; it asks a Calendar, which the host owns and which outlives the scenes it serves.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// A day of the proleptic Gregorian calendar.
struct CivilDate {
  int32_t year = 1970, month = 1, day = 1;
  bool operator==(const CivilDate&) const = default;
};

/// Days from 1970-01-01 to `d` (negative before it).
int32_t days_from_civil(CivilDate d);
/// The date `days` days after 1970-01-01.
CivilDate civil_from_days(int32_t days);
/// "YYYY-MM-DD" (exactly: four digits, two, two; a real day of its month), or nothing.
std::optional<CivilDate> parse_date(std::string_view text);
/// "YYYY-MM-DD".
std::string format_date(CivilDate d);

class Calendar {
 public:
  /// Today: the day set by hand when one is, else the local date of the device.
  CivilDate today() const;
  /// Today as days from 1970-01-01.
  int32_t today_days() const { return days_from_civil(today()); }
  /// Fixes today to `d`; nothing goes back to the device's date.
  void set_today(std::optional<CivilDate> d) { fixed_ = d; }

 private:
  std::optional<CivilDate> fixed_;
};

}  // namespace eng
