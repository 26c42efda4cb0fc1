// One exchange with the service over a connection of its own: a query whose
// reply is a table (DBReply), a multipart upload of a file or of memory, or
// a conditional download of a file. A service call makes one on its stack,
// runs one exchange and reads the result before it goes out of scope.
//
// Every operation returns 0 or a DBErrorCode. All texts are narrow: ip is a
// dotted IPv4 text, url a path with its query beginning with "/", local
// paths are file system paths.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net.h"
#include "server/DBErrorCode.h"
#include "server/DBReply.h"

struct DBFormField {
  std::string name;
  std::string value;
};

// The parsed reply (m_nRows, m_nCols, m_ppCells, m_szResultCode) is read
// straight off the connection after RequestGet, PostFile or PostData.
class CDBConnection : public DBReply {
 public:
  static constexpr int kMaxFormFields = 20;
  // The largest download body taken in.
  static constexpr size_t kMaxDownloadBytes = 64u * 1024 * 1024;
  // A download head, CR LF CR LF included, is at most this long.
  static constexpr size_t kMaxDownloadHeadBytes = 1023;
  static constexpr const char* kBoundary = "-----1234567890abcdef-------";

  CDBConnection();
  virtual ~CDBConnection();
  CDBConnection(const CDBConnection&) = delete;
  CDBConnection& operator=(const CDBConnection&) = delete;

  // This connection's time-outs and limits (they start as the program's
  // settings).
  void SetTimeouts(const pellora::net::Timeouts& timeouts) { m_timeouts = timeouts; }

  // Sends "GET <url>\r\n\r\n" and reads the reply to the close (or to its
  // Content-Length). 0 with a table, or the reply's result code when it has
  // none; DB_EMPTY_REPLY when nothing came; else a client code.
  int RequestGet(const std::string& ip, int port, const std::string& url);

  // Uploads the file with the form fields added before and reads the reply
  // into the table; its outcome is kept in m_nReplyResult. 0 once every
  // byte was sent; DB_FILE_NOT_FOUND, DB_FILE_READ_ERROR or a connection
  // code otherwise.
  int PostFile(const std::string& url, const std::string& ip, int port, const std::string& localPath);

  // Uploads length bytes from memory. With readReply the reply is read into
  // the table and its outcome returned (so a refusal is not taken for
  // success); without it the connection is closed after the last byte and
  // 0 means every byte was sent.
  int PostData(const char* data, const std::string& ip, int port, const std::string& url, size_t length,
               bool readReply = true);

  // Conditional GET of a file: If-Modified-Since is sent when localPath
  // exists. 0 with the body in m_pBuffer / m_nLength (exactly Content-Length
  // bytes, never parsed), DB_NOT_MODIFIED, DB_FILE_NOT_FOUND (404),
  // DB_EMPTY_REPLY (Content-Length 0 or no body byte), DB_UNKNOWN_ERROR (bad
  // head, status or header, or a short body), DB_MEMORY_ERROR (above
  // kMaxDownloadBytes) or a connection code. The local file is not touched.
  int Download(const std::string& ip, const std::string& url, int port, const std::string& localPath);
  // As Download; a 200 must also carry a readable Last-Modified, kept in
  // m_szLastModified.
  int DownloadWithLastModified(const std::string& ip, const std::string& url, int port,
                               const std::string& localPath);

  // Replaces path with exactly the downloaded body (a temporary file of a
  // short name in its folder, renamed over it, so a failure leaves the old
  // file whole and a name as long as a folder takes still works). With
  // stampLastModified the file's last-write time becomes m_szLastModified.
  bool SaveBodyToFile(const std::string& path, bool stampLastModified) const;

  // Appends a form field for the next upload ("%d" for numbers; texts are
  // sent as given, already URL-encoded by the caller). False, and nothing
  // added, when kMaxFormFields are in use.
  bool AddFormData(const std::string& name, int value);
  bool AddFormData(const std::string& name, const std::string& value);

  // Receives a download head: up to and with its CR LF CR LF, at most
  // kMaxDownloadHeadBytes. 0 with *headLength set (bytes after it in
  // *received are the first body bytes), or DB_UNKNOWN_ERROR.
  static int RecvHttpHead(pellora::net::TcpConnection& socket, std::string* received, size_t* headLength);

  // Dates of the Last-Modified and If-Modified-Since headers, in UTC:
  // "Thu, 15 Jan 2015 08:09:10 GMT".
  static std::string FormatHttpDate(std::time_t time);
  // The last-write time of the file as such a date; empty when it is missing.
  static std::string FileTimeToHttpDate(const std::string& path);
  // The date read at its fixed positions; 0 when it is not a valid date.
  static std::time_t HttpDateToFileTime(std::string_view text);
  static const char* DayAbbrev(int day);            // 0 "Sun" .. 6 "Sat", else "Sun"
  static int DayFromAbbrev(std::string_view text);  // 7 when unknown
  static const char* MonthAbbrev(int month);        // 0 "Jan" .. 11 "Dec", else "Jan"
  static int MonthFromAbbrev(std::string_view text);  // 1-12, 0 when unknown
  // Sets a file's last-write (and access) time.
  static bool SetFileLastWriteTime(const std::string& path, std::time_t time);

  // After a query or an upload: the reply's bytes as received (head
  // included, cut to Content-Length). After a download: the file's body.
  std::string m_pBuffer;
  size_t m_nLength = 0;
  // Last-Modified of the last download that required it.
  std::string m_szLastModified;
  // The form fields of the next upload, in order.
  std::vector<DBFormField> m_pFormFields;
  // What the upload's reply gave (as RequestGet would); -1 when not read.
  int m_nReplyResult = -1;

 private:
  // Every exchange keeps one rule: connected within the connect time-out,
  // the request sent at the minimum rate, the reply's head complete within
  // the request time of the request's last byte, and after it the reply
  // goes on for as long as it keeps the minimum rate (with no wait longer
  // than the receive time-out), up to its size bound.
  int Connect(pellora::net::TcpConnection& socket, const std::string& ip, int port) const;
  int Send(pellora::net::TcpConnection& socket, std::string_view bytes) const;
  // Reads a query or upload reply to its end and parses it into the table.
  int ReceiveReply(pellora::net::TcpConnection& socket);
  int Upload(const std::string& url, const std::string& ip, int port, std::string_view memory, int fileFd,
             size_t length, bool readReply);
  int DownloadFile(const std::string& ip, const std::string& url, int port, const std::string& localPath,
                   bool needLastModified);

  pellora::net::Timeouts m_timeouts;
};
