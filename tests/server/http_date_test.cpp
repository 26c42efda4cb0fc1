/*
 * Checks CDBConnection's HTTP date helpers. FormatHttpDate writes a time_t as an RFC 1123 date in
 * GMT, and HttpDateToFileTime reads one back by fixed positions, returning 0 for any text that is
 * not a valid date. The file-time helpers carry a file's last write time to and from that text.
 * The day and month name tables behind both directions are checked on their own, including what
 * they give for out-of-range input.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "server/DBConnection.h"
#include "tests/support/TempFolder.h"

// 2015-01-15 08:09:10 UTC, a Thursday.
constexpr std::time_t kJan15 = 1421309350;

TEST(HttpDate, FormatsInUtcWithEnglishNames) {
  EXPECT_EQ(CDBConnection::FormatHttpDate(kJan15), "Thu, 15 Jan 2015 08:09:10 GMT");
  EXPECT_EQ(CDBConnection::FormatHttpDate(784111777), "Sun, 06 Nov 1994 08:49:37 GMT");
  EXPECT_EQ(CDBConnection::FormatHttpDate(951782400), "Tue, 29 Feb 2000 00:00:00 GMT");
  EXPECT_EQ(CDBConnection::FormatHttpDate(1704067199), "Sun, 31 Dec 2023 23:59:59 GMT");
}

TEST(HttpDate, ReadsFixedPositions) {
  EXPECT_EQ(CDBConnection::HttpDateToFileTime("Thu, 15 Jan 2015 08:09:10 GMT"), kJan15);
  EXPECT_EQ(CDBConnection::HttpDateToFileTime("Sun, 06 Nov 1994 08:49:37 GMT"), 784111777);
  EXPECT_EQ(CDBConnection::HttpDateToFileTime("Tue, 29 Feb 2000 00:00:00 GMT"), 951782400);
  // Every date formatted reads back as itself.
  for (std::time_t t = 0; t < 4102444800; t += 86400 * 37 + 3671) {
    ASSERT_EQ(CDBConnection::HttpDateToFileTime(CDBConnection::FormatHttpDate(t)), t) << t;
  }
}

TEST(HttpDate, TextsThatAreNoDateGiveZero) {
  // Day of month is checked against the month and leap years, hours against 0 to 23, and minutes
  // and seconds against 0 to 59. Any failure gives 0, the same value that a valid date at time 0
  // reads back as.
  const std::vector<std::string> bad = {
      "",
      "Thu, 15 Jan 2015 08:09:1",        // too short
      "Thu, 15 jan 2015 08:09:10 GMT",   // month names are case-sensitive
      "Thu, 15 Jnu 2015 08:09:10 GMT",
      "Thu, 1x Jan 2015 08:09:10 GMT",
      "Thu, 32 Jan 2015 08:09:10 GMT",
      "Thu, 00 Jan 2015 08:09:10 GMT",
      "Sun, 29 Feb 2015 08:09:10 GMT",   // no leap year
      "Thu, 15 Jan 2015 24:09:10 GMT",
      "Thu, 15 Jan 2015 08:60:10 GMT",
      "Thu, 15 Jan 2015 08:09:60 GMT",
      "Thu, 15 Jan 2015 -8:09:10 GMT",
  };
  for (const std::string& text : bad) EXPECT_EQ(CDBConnection::HttpDateToFileTime(text), 0) << text;
}

TEST(HttpDate, DayAndMonthNames) {
  const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_STREQ(CDBConnection::DayAbbrev(i), days[i]);
    // DayFromAbbrev counts Sunday as 0, while MonthFromAbbrev counts January as 1.
    EXPECT_EQ(CDBConnection::DayFromAbbrev(days[i]), i);
  }
  for (int i = 0; i < 12; ++i) {
    EXPECT_STREQ(CDBConnection::MonthAbbrev(i), months[i]);
    EXPECT_EQ(CDBConnection::MonthFromAbbrev(months[i]), i + 1);
  }
  // Out-of-range indexes give the first name. Unknown or miscased names give 7 for days, one past
  // Saturday, and 0 for months, one below January.
  EXPECT_STREQ(CDBConnection::DayAbbrev(7), "Sun");
  EXPECT_STREQ(CDBConnection::DayAbbrev(-1), "Sun");
  EXPECT_STREQ(CDBConnection::MonthAbbrev(12), "Jan");
  EXPECT_EQ(CDBConnection::DayFromAbbrev("sun"), 7);
  EXPECT_EQ(CDBConnection::DayFromAbbrev("Sunday"), 7);
  EXPECT_EQ(CDBConnection::MonthFromAbbrev("JAN"), 0);
  EXPECT_EQ(CDBConnection::MonthFromAbbrev(""), 0);
}

TEST(HttpDate, FileTimes) {
  TempFolder dir;
  const std::string path = dir.WriteFile("a.png", "x");
  // Sets a known last write time so the date formatted from it can be compared exactly.
  ASSERT_TRUE(CDBConnection::SetFileLastWriteTime(path, kJan15));
  EXPECT_EQ(CDBConnection::FileTimeToHttpDate(path), "Thu, 15 Jan 2015 08:09:10 GMT");
  // A path with no file behind it gives an empty text rather than a date.
  EXPECT_EQ(CDBConnection::FileTimeToHttpDate(dir.path() + "/missing.png"), "");
  EXPECT_EQ(CDBConnection::FileTimeToHttpDate(dir.path()), "");  // a folder is no cached file
  EXPECT_EQ(CDBConnection::FileTimeToHttpDate(""), "");
}
