#include "server/DBReply.h"

#include <algorithm>
#include <climits>

#include "server/DBErrorCode.h"

namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";

}  // namespace

const std::string& DBReply::Cell(int row, int col) const {
  static const std::string empty;
  if (row < 0 || col < 0 || row >= m_nRows || col >= m_nCols) return empty;
  const size_t cell = m_rowFirstCell[static_cast<size_t>(row)] + static_cast<size_t>(col);
  // A cell the row does not carry reads as empty.
  if (cell >= m_rowFirstCell[static_cast<size_t>(row) + 1]) return empty;
  return m_ppCells[cell];
}

void DBReply::Clear() {
  m_nRows = 0;
  m_nCols = 0;
  m_ppCells.clear();
  m_rowFirstCell.clear();
  m_szResultCode.clear();
}

namespace {

// Where the digits of the leading integer begin, past blanks and a sign.
size_t SkipBlanksAndSign(std::string_view text, bool* negative) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  *negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) *negative = text[i++] == '-';
  return i;
}

}  // namespace

bool DBReply::BeginsWithNumber(std::string_view text) {
  bool negative = false;
  const size_t i = SkipBlanksAndSign(text, &negative);
  return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

int DBReply::LeadingInteger(std::string_view text) {
  bool negative = false;
  size_t i = SkipBlanksAndSign(text, &negative);
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) break;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

bool DBReply::GetHttpHeaderValue(std::string_view name, std::string_view head, std::string* value,
                                 size_t maxLength) {
  value->clear();
  const size_t at = head.find(name);
  if (name.empty() || at == std::string_view::npos) return false;
  size_t begin = at + name.size();
  size_t end = head.find("\r\n", begin);
  if (end == std::string_view::npos) end = head.size();
  while (begin < end && head[begin] == ' ') ++begin;
  while (end > begin && head[end - 1] == ' ') --end;
  if (end - begin > maxLength) return false;
  value->assign(head.substr(begin, end - begin));
  return true;
}

int DBReply::ContentLength(std::string_view head, long long* length) {
  *length = -1;
  std::string text;
  if (!GetHttpHeaderValue("Content-Length:", head, &text)) {
    // Present but too long to be a number is as unreadable as garbage.
    return head.find("Content-Length:") == std::string_view::npos ? DB_SUCCESS : DB_UNKNOWN_ERROR;
  }
  if (text.empty()) return DB_UNKNOWN_ERROR;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return DB_UNKNOWN_ERROR;
    value = value * 10 + (c - '0');
    // Far beyond any bound; stop before the arithmetic could overflow.
    if (value > (1LL << 50)) value = 1LL << 50;
  }
  *length = value;
  return DB_SUCCESS;
}

int DBReply::StripHttpHead(std::string_view reply, std::string_view* body) {
  *body = reply;
  if (!reply.starts_with("HTTP/")) return DB_SUCCESS;
  const size_t lineEnd = reply.find("\r\n");
  if (lineEnd == std::string_view::npos || reply.substr(0, lineEnd) != "HTTP/1.1 200 OK") return DB_HTTP_ERROR;
  const size_t headEnd = reply.find(kHeadEnd);
  if (headEnd == std::string_view::npos) return DB_UNKNOWN_ERROR;
  const std::string_view head = reply.substr(0, headEnd + kHeadEnd.size());
  std::string_view rest = reply.substr(head.size());
  long long length = -1;
  if (ContentLength(head, &length) != DB_SUCCESS) return DB_UNKNOWN_ERROR;
  if (length >= 0) {
    if (static_cast<unsigned long long>(length) > kMaxReplyBytes) return DB_MEMORY_ERROR;
    if (rest.size() < static_cast<size_t>(length)) return DB_UNKNOWN_ERROR;
    rest = rest.substr(0, static_cast<size_t>(length));
  }
  *body = rest;
  return DB_SUCCESS;
}

int DBReply::ExtractResultCode(std::string_view body, std::string* resultCode, std::string_view* rows) {
  resultCode->clear();
  *rows = {};
  if (body.empty() || body.back() != DB_ROW_END) return DB_UNKNOWN_ERROR;
  if (body.find('\0') != std::string_view::npos) return DB_UNKNOWN_ERROR;
  const size_t end = body.find(DB_ROW_END);
  // Two lead-in bytes and the dropped byte come before the first 0x03.
  if (end < 3) return DB_UNKNOWN_ERROR;
  const std::string_view code = body.substr(2, end - 3);
  if (code.size() > kMaxResultCodeLength) return DB_UNKNOWN_ERROR;
  resultCode->assign(code);
  *rows = body.substr(end + 1);
  return DB_SUCCESS;
}

int DBReply::CountRows(std::string_view rows) {
  return static_cast<int>(std::count(rows.begin(), rows.end(), DB_ROW_END));
}

int DBReply::CountColumns(std::string_view rows) {
  const std::string_view first = rows.substr(0, rows.find(DB_ROW_END));
  return static_cast<int>(std::count(first.begin(), first.end(), DB_CELL_END));
}

int DBReply::Parse(std::string_view reply) {
  Clear();
  if (reply.empty()) return DB_EMPTY_REPLY;
  if (reply.size() > kMaxReplyBytes) return DB_MEMORY_ERROR;
  std::string_view body;
  if (const int r = StripHttpHead(reply, &body); r != DB_SUCCESS) return r;
  std::string code;
  std::string_view rows;
  if (ExtractResultCode(body, &code, &rows) != DB_SUCCESS) return DB_UNKNOWN_ERROR;
  const int nRows = CountRows(rows);
  const int nCols = CountColumns(rows);
  m_szResultCode = std::move(code);
  // Any reply with a row counts as success, whatever its code (digits or
  // none). Only a reply without a table answers with its code, and a code
  // that does not begin with a number there is no answer of the service:
  // a failed call, never "0, success".
  if (nRows < 1 || nCols < 1) return BeginsWithNumber(m_szResultCode) ? ResultCodeValue() : DB_UNKNOWN_ERROR;

  // Every stored cell costs the reply its 0x02 and every row its 0x03, so
  // the table is no larger than the reply, however its rows are laid out.
  const size_t cols = static_cast<size_t>(nCols);
  m_ppCells.reserve(static_cast<size_t>(std::count(rows.begin(), rows.end(), DB_CELL_END)));
  m_rowFirstCell.reserve(static_cast<size_t>(nRows) + 1);
  // The rows part ends with 0x03 (checked above), so every row finds its end.
  for (size_t pos = 0; pos < rows.size();) {
    m_rowFirstCell.push_back(m_ppCells.size());
    const size_t rowEnd = rows.find(DB_ROW_END, pos);
    const std::string_view line = rows.substr(pos, rowEnd - pos);
    size_t cellBegin = 0;
    for (size_t col = 0; col < cols; ++col) {
      const size_t cellEnd = line.find(DB_CELL_END, cellBegin);
      if (cellEnd == std::string_view::npos) break;
      m_ppCells.emplace_back(line.substr(cellBegin, cellEnd - cellBegin));
      cellBegin = cellEnd + 1;
    }
    pos = rowEnd + 1;
  }
  m_rowFirstCell.push_back(m_ppCells.size());
  m_nRows = nRows;
  m_nCols = nCols;
  return DB_SUCCESS;
}
