// The table a service query page answers with, and how its bytes are read:
//   [HTTP head] lead-in(2) result-code 1-byte 0x03 { { cell 0x02 } 0x03 }
// Cell (r, c) is read by position: a row shorter than row 0 reads as empty
// cells, cells beyond row 0's count are ignored.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

constexpr char DB_CELL_END = 0x02;
constexpr char DB_ROW_END = 0x03;

struct DBReply {
  // The longest reply (head and body) the client takes in.
  static constexpr size_t kMaxReplyBytes = 64u * 1024 * 1024;
  // A result code is at most this many bytes.
  static constexpr size_t kMaxResultCodeLength = 19;

  int m_nRows = 0;
  int m_nCols = 0;
  // Each row's own cells (at most m_nCols), row after row: a short row
  // stores no padding, so the table never holds more cells than the reply
  // has 0x02 bytes.
  std::vector<std::string> m_ppCells;
  // Where each row's cells begin in m_ppCells, and one past the last row.
  std::vector<size_t> m_rowFirstCell;
  std::string m_szResultCode;

  // At least one row with at least one cell.
  bool HasTable() const { return m_nRows > 0 && m_nCols > 0; }
  // The cell's bytes (CP949); an empty text outside the table.
  const std::string& Cell(int row, int col) const;
  int CellInt(int row, int col) const { return LeadingInteger(Cell(row, col)); }
  int ResultCodeValue() const { return LeadingInteger(m_szResultCode); }
  void Clear();

  // Reads a whole query reply (an optional head, then the DBReply). Returns
  // the exchange result: 0 with a table (whatever the result code, digits
  // or none), else the result code's value; DB_HTTP_ERROR for a status other
  // than "HTTP/1.1 200 OK"; DB_UNKNOWN_ERROR for a cut or malformed reply,
  // and for a reply without a table whose code does not begin with a number
  // (no answer of the service, which must not read as "0, success");
  // DB_MEMORY_ERROR above kMaxReplyBytes. An empty reply is DB_EMPTY_REPLY.
  int Parse(std::string_view reply);

  // The steps of Parse, each usable alone.
  // Finds the body after an optional head: 0, DB_HTTP_ERROR, DB_UNKNOWN_ERROR
  // (head without its end, a Content-Length that is unreadable or larger
  // than the body) or DB_MEMORY_ERROR. A body longer than Content-Length is
  // cut to it.
  static int StripHttpHead(std::string_view reply, std::string_view* body);
  // Splits a body into its result code and its rows part: 0, or
  // DB_UNKNOWN_ERROR when the body does not end with 0x03, holds a 0x00, has
  // its first 0x03 before offset 3 or a result code above 19 bytes.
  static int ExtractResultCode(std::string_view body, std::string* resultCode, std::string_view* rows);
  static int CountRows(std::string_view rows);
  static int CountColumns(std::string_view rows);
  // The value of the first "name" (with its colon, case-sensitive) in the
  // head, up to the next CR LF, blanks trimmed. False when the name is
  // missing or the value is longer than maxLength (never cut).
  static bool GetHttpHeaderValue(std::string_view name, std::string_view head, std::string* value,
                                 size_t maxLength = 63);
  // The Content-Length of a head: 0 with *length -1 when there is none or
  // the value, DB_UNKNOWN_ERROR when it is not a plain decimal number.
  static int ContentLength(std::string_view head, long long* length);
  // The leading decimal integer ("-12x" gives -12, no digits give 0),
  // clamped to the range of int.
  static int LeadingInteger(std::string_view text);
  // Whether the text has a leading decimal integer to read: blanks and a
  // sign may come before its first digit.
  static bool BeginsWithNumber(std::string_view text);
};
