/*
 * Exercises DBReply::Parse, which turns a whole received reply into a result code and a table,
 * along with the static helpers it relies on. An optional HTTP head must have an HTTP/1.1 200
 * status line and may carry a Content-Length that bounds the body. The body is "\r\n", a result
 * code ended by 0x02 and 0x03, then rows of cells, each cell ended by 0x02 and each row by 0x03.
 * The first row fixes m_nCols: Cell reads shorter rows as empty cells without storing them, and
 * longer rows are cut. Each Parse replaces the table left by the one before.
 */
#include "server/DBReply.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/DBErrorCode.h"

using namespace std::string_literals;

namespace {

// One reply together with its expected Parse result, table shape and cells read by position.
struct ParseCase {
  const char* name;
  std::string reply;
  int result;
  int rows;
  int cols;
  std::vector<std::string> cells;
};

// The table as rows x columns, read cell by cell by position.
std::vector<std::string> ByPosition(const DBReply& reply) {
  std::vector<std::string> cells;
  // Reads through Cell, so the padding of short rows shows up as empty strings even though
  // m_ppCells does not hold them.
  for (int r = 0; r < reply.m_nRows; ++r) {
    for (int c = 0; c < reply.m_nCols; ++c) cells.push_back(reply.Cell(r, c));
  }
  return cells;
}

}  // namespace

TEST(DBReply, RepliesAndTheirResults) {
  const std::string ok = "HTTP/1.1 200 OK\r\n";
  // A result code counts only when the body has no rows. It must begin with an optional sign and
  // digits, anything after the digits is ignored ("131x" gives 131), and it must stay under 20
  // bytes. With one or more rows the result is 0, whatever the code.
  const std::vector<ParseCase> cases = {
      {"code only", "\r\n0\x02\x03", 0, 0, 0, {}},
      {"refusal", "\r\n131\x02\x03", 131, 0, 0, {}},
      {"two rows", "\r\n0\x02\x03" "7\x02" "abc\x02\x03" "8\x02" "de\x02\x03", 0, 2, 2, {"7", "abc", "8", "de"}},
      {"a table wins over the code", "\r\n131\x02\x03x\x02\x03", 0, 1, 1, {"x"}},
      {"status 500", "HTTP/1.1 500 Internal Server Error\r\n\r\n\r\n0\x02\x03", DB_HTTP_ERROR, 0, 0, {}},
      {"version 1.0", "HTTP/1.0 200 OK\r\n\r\n\r\n0\x02\x03", DB_HTTP_ERROR, 0, 0, {}},
      {"status without line end", "HTTP/1.1 200 OK", DB_HTTP_ERROR, 0, 0, {}},
      {"head then reply", ok + "Content-Length: 8\r\n\r\n" "\r\n0\x02\x03" "1\x02\x03", 0, 1, 1, {"1"}},
      {"head without Content-Length", ok + "\r\n" "\r\n0\x02\x03" "1\x02\x03", 0, 1, 1, {"1"}},
      {"bytes beyond Content-Length are ignored", ok + "Content-Length: 5\r\n\r\n\r\n0\x02\x03" "junk", 0, 0, 0, {}},
      {"body short of Content-Length", ok + "Content-Length: 70\r\n\r\n\r\n0\x02\x03" "<?xml ver", DB_UNKNOWN_ERROR, 0, 0, {}},
      {"unterminated head", ok + "Content-Length: 5\r\n", DB_UNKNOWN_ERROR, 0, 0, {}},
      {"unreadable Content-Length", ok + "Content-Length: 5x\r\n\r\n\r\n0\x02\x03", DB_UNKNOWN_ERROR, 0, 0, {}},
      {"negative Content-Length", ok + "Content-Length: -5\r\n\r\n\r\n0\x02\x03", DB_UNKNOWN_ERROR, 0, 0, {}},
      {"Content-Length above the bound", ok + "Content-Length: 67108865\r\n\r\n\r\n0\x02\x03", DB_MEMORY_ERROR, 0, 0, {}},
      {"no final 0x03", "\r\n0\x02\x03<?xml ver", DB_UNKNOWN_ERROR, 0, 0, {}},
      {"a zero byte", "\r\n0\x02\x03" "a\0b\x02\x03"s, DB_UNKNOWN_ERROR, 0, 0, {}},
      {"first 0x03 too early", "\r\n\x03", DB_UNKNOWN_ERROR, 0, 0, {}},
      {"empty result code", "\r\n\x02\x03", DB_UNKNOWN_ERROR, 0, 0, {}},
      {"result code of 19 bytes", "\r\n0000000000000000122\x02\x03", 122, 0, 0, {}},
      {"result code of 20 bytes", "\r\n00000000000000000122\x02\x03", DB_UNKNOWN_ERROR, 0, 0, {}},
      // Without a table, a code that does not begin with a number is no
      // answer of the service: never "0, OK".
      {"a code without digits", "\r\nxyz\x02\x03", DB_UNKNOWN_ERROR, 0, 0, {}},
      {"a code of OK", "\r\nOK\x02\x03", DB_UNKNOWN_ERROR, 0, 0, {}},
      {"a blank code", "\r\n \x02\x03", DB_UNKNOWN_ERROR, 0, 0, {}},
      {"digits after a letter", "\r\nx5\x02\x03", DB_UNKNOWN_ERROR, 0, 0, {}},
      // With a row the reply succeeds, whatever its code.
      {"a code of OK with a row", "\r\nOK\x02\x03" "1\x02\x03", 0, 1, 1, {"1"}},
      {"an empty code with a row", "\r\n\x02\x03" "1\x02\x03", 0, 1, 1, {"1"}},
      {"a blank code with a row", "\r\n \x02\x03" "1\x02\x03", 0, 1, 1, {"1"}},
      {"a refusal's code with a row", "\r\n131\x02\x03" "1\x02\x03", 0, 1, 1, {"1"}},
      {"a code of digits then letters reads its digits", "\r\n131x\x02\x03", 131, 0, 0, {}},
      {"a negative code", "\r\n-5\x02\x03", -5, 0, 0, {}},
      {"row without cells", "\r\n0\x02\x03\x03", 0, 0, 0, {}},
      {"short rows read as empty cells, long rows are cut",
       "\r\n0\x02\x03" "a\x02" "b\x02\x03" "c\x02\x03" "d\x02" "e\x02" "f\x02\x03",
       0, 3, 2, {"a", "b", "c", "", "d", "e"}},
      {"bytes after a row's last cell belong to no cell", "\r\n0\x02\x03" "a\x02" "tail\x03", 0, 1, 1, {"a"}},
      {"empty cells", "\r\n0\x02\x03\x02\x02\x03", 0, 1, 2, {"", ""}},
      {"template columns", "\r\n0\x02\x03" "title\x02Text\x02" "body\x02" "Content\x02" "extra\x02\x03", 0, 1, 5,
       {"title", "Text", "body", "Content", "extra"}},
      {"head only", ok + "\r\n", DB_UNKNOWN_ERROR, 0, 0, {}},
      {"nothing", "", DB_EMPTY_REPLY, 0, 0, {}},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    DBReply reply;
    // Bytes past Content-Length are dropped. A body short of its Content-Length, a head without
    // its empty line, a missing final 0x03 or a zero byte in a cell gives DB_UNKNOWN_ERROR. A
    // Content-Length above the bound gives DB_MEMORY_ERROR.
    EXPECT_EQ(reply.Parse(c.reply), c.result);
    EXPECT_EQ(reply.m_nRows, c.rows);
    EXPECT_EQ(reply.m_nCols, c.cols);
    // HasTable must agree with the row count in every case; a first row with no cells yields no
    // table at all.
    EXPECT_EQ(reply.HasTable(), c.rows > 0);
    // In the short-and-long-rows case, the first row's two cells set two columns: "c" gains an
    // empty second cell and "f" is dropped. Bytes after a row's last 0x02, such as "tail", belong
    // to no cell.
    EXPECT_EQ(ByPosition(reply), c.cells);
  }
}

// A wide first row and a short row after it: the short row's missing cells
// read as empty, and the reply succeeds.
TEST(DBReply, ShortRowsUnderAWideFirstRow) {
  // 5 lead bytes, 70 empty cells and two row ends make 77 bytes: one 70-cell row and one empty
  // second row.
  const std::string reply = "\r\n0\x02\x03" + std::string(70, '\x02') + "\x03" + "\x03";
  ASSERT_EQ(reply.size(), 77u);
  DBReply table;
  ASSERT_EQ(table.Parse(reply), DB_SUCCESS);
  EXPECT_EQ(table.m_nRows, 2);
  EXPECT_EQ(table.m_nCols, 70);
  EXPECT_EQ(ByPosition(table), std::vector<std::string>(140));
  EXPECT_EQ(table.m_ppCells.size(), 70u) << "the short row stores no padding";

  // Rows of 3, 1, 0 and 2 cells under a 3-cell first row read as 4 rows of 3, with every missing
  // cell empty.
  ASSERT_EQ(table.Parse("\r\n0\x02\x03" "a\x02" "b\x02" "c\x02\x03" "d\x02\x03" "\x03" "e\x02" "f\x02\x03"), DB_SUCCESS);
  EXPECT_EQ(ByPosition(table), (std::vector<std::string>{"a", "b", "c", "d", "", "", "", "", "", "e", "f", ""}));
}

TEST(DBReply, ResultCodeTextAndCellsByPosition) {
  DBReply reply;
  // The row makes the result 0, while m_szResultCode keeps the code text as sent; cell bytes above
  // 0x7F pass through unchanged.
  ASSERT_EQ(reply.Parse("\r\n131\x02\x03" "12\x02" "\xB0\xA1\x02\x03"), 0);
  EXPECT_EQ(reply.m_szResultCode, "131");
  EXPECT_EQ(reply.CellInt(0, 0), 12);
  EXPECT_EQ(reply.Cell(0, 1), "\xB0\xA1");
  // Outside the table: an empty text, never an index past the cells.
  EXPECT_EQ(reply.Cell(0, 2), "");
  EXPECT_EQ(reply.Cell(1, 0), "");
  EXPECT_EQ(reply.Cell(-1, 0), "");
  // A new parse forgets the old table.
  EXPECT_EQ(reply.Parse("\r\n0\x02\x03"), 0);
  EXPECT_FALSE(reply.HasTable());
  EXPECT_TRUE(reply.m_ppCells.empty());
}

// Short rows read as empty cells without storing them; however a few
// kilobytes are laid out, the table stays about as large as the reply.
TEST(DBReply, ASmallHostileReplyMakesASmallTable) {
  // Each layout below fits in under 4,200 bytes, yet by position it can address millions of cells
  // (2048 columns by 2048 rows in the first). The checks require storage to grow with the reply,
  // not with rows times columns.
  const std::string lead = "\r\n0\x02\x03";
  struct Case {
    const char* what;
    std::string rows;
  } cases[] = {
      {"one wide row, then empty rows", std::string(2048, '\x02') + std::string(2048, '\x03')},
      {"one wide row, then rows of one cell", std::string(1024, '\x02') + "\x03" + [] {
         std::string r;
         for (int i = 0; i < 1500; ++i) r += "\x02\x03";
         return r;
       }()},
      {"many rows of one cell", [] {
         std::string r;
         for (int i = 0; i < 2048; ++i) r += "\x02\x03";
         return r;
       }()},
      {"one row of many cells", std::string(4096, '\x02') + "\x03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string reply = lead + c.rows;
    ASSERT_LT(reply.size(), 4200u);
    DBReply table;
    const int result = table.Parse(reply);
    EXPECT_EQ(result, DB_SUCCESS);
    // Neither the cell vector nor m_rowFirstCell may reserve more entries than the reply has
    // bytes.
    EXPECT_LE(table.m_ppCells.capacity(), reply.size());
    EXPECT_LE(table.m_rowFirstCell.capacity(), reply.size());
    size_t bytes = table.m_ppCells.capacity() * sizeof(std::string) + table.m_rowFirstCell.capacity() * sizeof(size_t);
    for (const std::string& cell : table.m_ppCells) bytes += cell.capacity();
    // All stored strings plus the slots of both vectors must come to less than 1 MiB.
    EXPECT_LT(bytes, 1u << 20);
    // The last position by row and column reads as empty in every layout, whether that cell is
    // stored or padded.
    EXPECT_EQ(table.Cell(table.m_nRows - 1, table.m_nCols - 1), "");
  }
  // A well-formed reply of many small cells is read whole.
  std::string rows;
  // 1000 rows of "a" and "b": two columns, nothing padded and every cell stored.
  for (int i = 0; i < 1000; ++i) rows += "a\x02" "b\x02\x03";
  DBReply table;
  ASSERT_EQ(table.Parse(lead + rows), DB_SUCCESS);
  EXPECT_EQ(table.m_nRows, 1000);
  EXPECT_EQ(table.m_nCols, 2);
  EXPECT_EQ(table.Cell(999, 1), "b");
}

TEST(DBReply, AWideRowOverManyEmptyRowsIsReadWithoutPadding) {
  // One row of many cells followed by many empty rows: millions of cells by
  // position, of which the table stores only the first row's.
  std::string reply = "\r\n0\x02\x03" + std::string(5000, '\x02') + "\x03" + std::string(5000, '\x03');
  DBReply table;
  EXPECT_EQ(table.Parse(reply), DB_SUCCESS);
  // 5000 empty cells and a row end make one row, and each further 0x03 adds an empty row. That
  // gives 5001 rows by 5000 columns, or 25,005,000 cells by position, of which only the first
  // row's 5000 are stored.
  EXPECT_EQ(table.m_nRows, 5001);
  EXPECT_EQ(table.m_nCols, 5000);
  EXPECT_EQ(table.m_ppCells.size(), 5000u);
  EXPECT_EQ(table.Cell(5000, 4999), "");
}

TEST(DBReply, LeadingInteger) {
  // LeadingInteger skips a leading space, takes one sign and reads digits up to the first
  // non-digit. It gives 0 when no number comes first and clamps overflow to the int range, so
  // twenty nines read as 2147483647.
  const std::vector<std::pair<std::string, int>> cases = {
      {"0", 0},          {"131", 131},       {"-1", -1},           {"12abc", 12},
      {"", 0},           {"abc", 0},         {" 7", 7},            {"+5", 5},
      {"99999999999999999999", 2147483647}, {"-99999999999999999999", -2147483648}, {"2147483647", 2147483647},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(DBReply::LeadingInteger(text), value) << text;
}

TEST(DBReply, HeaderValues) {
  const std::string head =
      "HTTP/1.1 200 OK\r\nContent-Length:   42  \r\nLast-Modified: Thu, 15 Jan 2015 08:09:10 GMT\r\n"
      "X-Content-Length: 7\r\ncontent-length: 9\r\n\r\n";
  std::string value;
  // The name is matched together with its colon, and the value is trimmed of the spaces around it,
  // so "   42  " reads as "42".
  EXPECT_TRUE(DBReply::GetHttpHeaderValue("Content-Length:", head, &value));
  EXPECT_EQ(value, "42");
  EXPECT_TRUE(DBReply::GetHttpHeaderValue("Last-Modified:", head, &value));
  EXPECT_EQ(value, "Thu, 15 Jan 2015 08:09:10 GMT");
  EXPECT_FALSE(DBReply::GetHttpHeaderValue("Content-Type:", head, &value));
  // The value runs to the end of a head without a final line end.
  EXPECT_TRUE(DBReply::GetHttpHeaderValue("A:", "A: b", &value));
  EXPECT_EQ(value, "b");
  // A value that does not fit is refused, never cut.
  const std::string longHead = "Last-Modified: " + std::string(64, 'x') + "\r\n";
  EXPECT_FALSE(DBReply::GetHttpHeaderValue("Last-Modified:", longHead, &value));
  // The default limit is below 64 characters; passing 64 as the limit accepts the 64-character
  // value.
  EXPECT_TRUE(DBReply::GetHttpHeaderValue("Last-Modified:", longHead, &value, 64));
  long long length = 0;
  // A value of 70 digits cannot be a length, so it is rejected as DB_UNKNOWN_ERROR.
  EXPECT_EQ(DBReply::ContentLength("Content-Length: " + std::string(70, '1') + "\r\n", &length), DB_UNKNOWN_ERROR);
  // Without the header, ContentLength still succeeds and reports -1; the case of a head without
  // Content-Length shows such a body is read to its end.
  EXPECT_EQ(DBReply::ContentLength("Host: x\r\n", &length), 0);
  EXPECT_EQ(length, -1);
}
