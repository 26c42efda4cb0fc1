// The dates of Last-Modified and If-Modified-Since, always in UTC and never
// through the process's locale or time zone.
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>

#include "server/DBConnection.h"

namespace {

constexpr const char* kDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(long long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(long long year, int month) {
  static constexpr int kDaysIn[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is 1-based; February gives 29 only in a leap year, so "29 Feb 1900" fails the checks
  // below.
  return month == 2 && IsLeapYear(year) ? 29 : kDaysIn[month - 1];
}

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
long long DaysFromCivil(long long y, int m, int d) {
  // January and February count with the previous year so a leap day falls at a year's end; tracing
  // 1970-01-01: y becomes 1969, era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 -
  // 719468 gives 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The decimal number of digits at [pos, pos + count); -1 when one is no digit.
int FixedNumber(std::string_view text, size_t pos, size_t count) {
  int value = 0;
  // The caller must keep pos + count within text; HttpDateToFileTime's size check covers its last
  // read, at offset 24.
  for (size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

// An out-of-range day falls back to the first name instead of reading outside the table; 0 is
// Sunday, as in tm_wday.
const char* CDBConnection::DayAbbrev(int day) { return day >= 0 && day < 7 ? kDays[day] : kDays[0]; }

int CDBConnection::DayFromAbbrev(std::string_view text) {
  for (int i = 0; i < 7; ++i) {
    if (text == kDays[i]) return i;
  }
  // 7 marks an unknown name, one past the last valid index.
  return 7;
}

const char* CDBConnection::MonthAbbrev(int month) { return month >= 0 && month < 12 ? kMonths[month] : kMonths[0]; }

// Unlike DayFromAbbrev the result is 1-based, and 0 means no match, which HttpDateToFileTime
// treats as invalid.
int CDBConnection::MonthFromAbbrev(std::string_view text) {
  for (int i = 0; i < 12; ++i) {
    if (text == kMonths[i]) return i + 1;
  }
  return 0;
}

std::string CDBConnection::FormatHttpDate(std::time_t time) {
  std::tm tm{};
  // gmtime_r breaks the time down in UTC; when it fails the result is empty.
  if (!gmtime_r(&time, &tm)) return {};
  char text[64];
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", DayAbbrev(tm.tm_wday), tm.tm_mday,
                MonthAbbrev(tm.tm_mon), tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return text;
}

std::string CDBConnection::FileTimeToHttpDate(const std::string& path) {
  struct stat st {};
  // Empty when the path is empty, stat fails or the path is not a regular file.
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return FormatHttpDate(st.st_mtime);
}

std::time_t CDBConnection::HttpDateToFileTime(std::string_view text) {
  // "Sun, 06 Nov 1994 08:49:37 GMT": day 5-6, month 8-10, year 12-15,
  // hour 17-18, minute 20-21, second 23-24. The day name is not needed.
  if (text.size() < 25) return 0;
  const int day = FixedNumber(text, 5, 2);
  const int month = MonthFromAbbrev(text.substr(8, 3));
  const int year = FixedNumber(text, 12, 4);
  const int hour = FixedNumber(text, 17, 2);
  const int minute = FixedNumber(text, 20, 2);
  const int second = FixedNumber(text, 23, 2);
  // An unreadable digit gives -1, which fails these range checks, so every malformed field yields
  // 0.
  if (month == 0 || year < 1601 || day < 1 || day > DaysInMonth(year, month) || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59 || second < 0 || second > 59) {
    return 0;
  }
  const long long days = DaysFromCivil(year, month, day);
  return static_cast<std::time_t>(days * 86400 + hour * 3600 + minute * 60 + second);
}

bool CDBConnection::SetFileLastWriteTime(const std::string& path, std::time_t time) {
  // Sets both the access and modification time to the given seconds with zero nanoseconds; flags 0
  // follow a symbolic link.
  const struct timespec times[2] = {{time, 0}, {time, 0}};
  return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}
