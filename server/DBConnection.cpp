/*
 * Runs one exchange with the service per call, each over a TcpConnection of its own. RequestGet
 * sends a bare GET; PostFile and PostData build a multipart POST through Upload; Download and
 * DownloadWithLastModified send a conditional GET through DownloadFile. Query and upload replies
 * are gathered by ReceiveReply into m_pBuffer and handed to DBReply's Parse, while download bodies
 * stay in m_pBuffer unparsed until SaveBodyToFile writes them. Each entry point first empties
 * m_pBuffer, m_nLength and the parsed table, so one exchange's results never mix with another's.
 * The socket's limits are switched in a fixed order: minimum rate while sending, the head limit
 * while the reply's head is awaited, then minimum rate again.
 */
#include "server/DBConnection.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

using pellora::net::ExchangeLimit;
using pellora::net::NetStatus;
using pellora::net::TcpConnection;

namespace {

// Replies are taken in blocks this large; a query of a few bytes costs one
// receive, and a large reply no more calls than it must.
constexpr size_t kReceiveBlock = 64 * 1024;
// An uploaded file is read and sent one block at a time, so memory stays at one block whatever the
// file's size.
constexpr size_t kFileBlock = 64 * 1024;
constexpr std::string_view kHeadEnd = "\r\n\r\n";

constexpr std::string_view kAccept =
    "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
    "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*\r\n";

// Closes the descriptor on every path.
struct FileDescriptor {
  int fd = -1;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Appends one receive of at most limit bytes to buffer.
NetStatus ReceiveInto(TcpConnection& socket, std::string* buffer, size_t limit) {
  const size_t old = buffer->size();
  // The buffer grows by the full limit before the receive and is cut back to what arrived
  // afterwards, so no unfilled bytes stay in it, even when the receive fails.
  buffer->resize(old + limit);
  size_t got = 0;
  const NetStatus status = socket.Receive(buffer->data() + old, limit, &got);
  buffer->resize(old + got);
  return status;
}

std::string PartHead() {
  std::string text;
  text.append("--").append(CDBConnection::kBoundary).append("\r\n");
  // The part's field name, file name and type are fixed texts, the same whether a file or memory
  // is uploaded.
  text.append("Content-Disposition: form-data; name=\"pContentsData\"; filename=\"C:\\1.jpg\"\r\n");
  text.append("Content-Type: image/jpeg\r\n\r\n");
  return text;
}

// The leading CR LF ends the file part. One part per form field follows, in the order added, then
// the closing boundary. A single field a=1 gives "\r\n--B\r\n", its Content-Disposition line, a
// blank line, "1\r\n" and finally "--B--\r\n\r\n", where B is kBoundary.
std::string Trailer(const std::vector<DBFormField>& fields) {
  std::string text = "\r\n";
  for (const DBFormField& field : fields) {
    text.append("--").append(CDBConnection::kBoundary).append("\r\n");
    text.append("Content-Disposition: form-data; name=\"").append(field.name).append("\"\r\n\r\n");
    text.append(field.value).append("\r\n");
  }
  text.append("--").append(CDBConnection::kBoundary).append("--\r\n\r\n");
  return text;
}

// The declared length leaves out the trailer's final CR LF CR LF, which is
// sent beyond it; the service reads exactly this many body bytes.
std::string RequestHead(const std::string& url, const std::string& ip, size_t contentLength) {
  std::string text;
  text.append("POST ").append(url).append(" HTTP/1.1\r\n");
  text.append(kAccept);
  text.append("Accept-Language: ko\r\n");
  text.append("Content-Type: multipart/form-data; boundary=").append(CDBConnection::kBoundary).append("\r\n");
  text.append("Content-Length: ").append(std::to_string(contentLength)).append("\r\n");
  text.append("Host: ").append(ip).append("\r\n");
  text.append("Connection: Keep-Alive\r\n");
  text.append("Cache-Control: no-cache\r\n\r\n");
  return text;
}

}  // namespace

// The time-outs start as the program's defaults; SetTimeouts can replace them before an exchange.
CDBConnection::CDBConnection() : m_timeouts(pellora::net::GetDefaultTimeouts()) {}

CDBConnection::~CDBConnection() = default;

bool CDBConnection::AddFormData(const std::string& name, int value) {
  return AddFormData(name, std::to_string(value));
}

bool CDBConnection::AddFormData(const std::string& name, const std::string& value) {
  // The check comes before the push, so with 20 fields in use a further call returns false and
  // leaves the list as it was.
  if (m_pFormFields.size() >= static_cast<size_t>(kMaxFormFields)) return false;
  m_pFormFields.push_back(DBFormField{name, value});
  return true;
}

int CDBConnection::Connect(TcpConnection& socket, const std::string& ip, int port) const {
  // Only Ok gets the minimum-rate limit. BadAddress and SocketError give DB_SOCKET_ERROR, and
  // every other status gives DB_CONNECT_ERROR.
  switch (socket.Connect(ip, port, m_timeouts)) {
    case NetStatus::Ok:
      // The request, however long, is sent at the minimum rate or better.
      socket.LimitExchange(ExchangeLimit::MinimumRate);
      return DB_SUCCESS;
    case NetStatus::BadAddress:
    case NetStatus::SocketError:
      return DB_SOCKET_ERROR;
    default:
      return DB_CONNECT_ERROR;
  }
}

int CDBConnection::Send(TcpConnection& socket, std::string_view bytes) const {
  // An empty view returns success without calling SendAll, so a zero-length PostData sends only
  // the head, the part head and the trailer.
  if (bytes.empty()) return DB_SUCCESS;
  return socket.SendAll(bytes.data(), bytes.size()) == NetStatus::Ok ? DB_SUCCESS : DB_SEND_ERROR;
}

int CDBConnection::ReceiveReply(TcpConnection& socket) {
  m_pBuffer.clear();
  m_nLength = 0;
  Clear();
  size_t headEnd = std::string::npos;  // offset of the body once the head is known
  size_t wanted = std::string::npos;   // total bytes the reply declares
  size_t scanned = 0;
  // The head comes within the request time; after it the reply may take as
  // long as it keeps moving.
  socket.LimitExchange(ExchangeLimit::ReplyHead);
  bool headDone = false;
  for (;;) {
    // wanted stays npos until a Content-Length is read, so this test is false and the loop runs
    // until close or failure. Once it is known, the loop stops at exactly headEnd plus length
    // bytes.
    if (m_pBuffer.size() >= wanted) break;
    // Each receive asks for at most what is still missing: with wanted 100 and 70 bytes held, the
    // limit is 30.
    const size_t limit = std::min(kReceiveBlock, wanted == std::string::npos ? kReceiveBlock : wanted - m_pBuffer.size());
    const NetStatus status = ReceiveInto(socket, &m_pBuffer, limit);
    m_nLength = m_pBuffer.size();
    // A close is the normal end of a reply without Content-Length, and whatever was gathered goes
    // on to Parse.
    if (status == NetStatus::Closed) break;
    // The bytes already gathered stay in m_pBuffer; the code only tells an empty reply from a
    // cut-off one.
    if (status != NetStatus::Ok) return m_pBuffer.empty() ? DB_EMPTY_REPLY : DB_UNKNOWN_ERROR;
    if (m_pBuffer.size() > kMaxReplyBytes) return DB_MEMORY_ERROR;
    // The received prefix of up to 5 bytes is compared with "HTTP/". A first receive of "HT" still
    // waits under the head limit, while "OK" ends that wait.
    if (!headDone && !std::string_view("HTTP/").starts_with(std::string_view(m_pBuffer).substr(0, 5))) {
      // A bare reply has no head: its first bytes end the wait for one.
      headDone = true;
      socket.LimitExchange(ExchangeLimit::MinimumRate);
    }
    // Once the head has arrived, its Content-Length says where the reply ends.
    if (headEnd == std::string::npos && m_pBuffer.size() >= 5 && m_pBuffer.starts_with("HTTP/")) {
      // The search resumes three bytes before the old end, so a CR LF CR LF split across receives
      // is still found. If one receive ended with "\r\n\r" and the next begins with "\n", the
      // match starts at scanned - 3.
      const size_t from = scanned >= 3 ? scanned - 3 : 0;
      const size_t at = m_pBuffer.find(kHeadEnd, from);
      scanned = m_pBuffer.size();
      if (at != std::string::npos) {
        headEnd = at + kHeadEnd.size();
        headDone = true;
        socket.LimitExchange(ExchangeLimit::MinimumRate);
        long long length = -1;
        // With no readable, non-negative Content-Length, wanted stays npos and the reply is read
        // until the close.
        if (ContentLength(std::string_view(m_pBuffer).substr(0, headEnd), &length) == DB_SUCCESS && length >= 0) {
          if (static_cast<unsigned long long>(length) > kMaxReplyBytes) return DB_MEMORY_ERROR;
          wanted = headEnd + static_cast<size_t>(length);
        }
      }
    }
  }
  // One receive can carry the head, the whole body and more. For a 20-byte head, length 10 and a
  // 64-byte first receive, wanted is 30 and the extra 34 bytes are dropped.
  if (m_pBuffer.size() > wanted) m_pBuffer.resize(wanted);
  m_nLength = m_pBuffer.size();
  return Parse(m_pBuffer);
}

int CDBConnection::RequestGet(const std::string& ip, int port, const std::string& url) try {
  m_pBuffer.clear();
  m_nLength = 0;
  Clear();
  TcpConnection socket;
  if (const int r = Connect(socket, ip, port); r != DB_SUCCESS) return r;
  // The request line has no HTTP version and no headers.
  if (const int r = Send(socket, "GET " + url + "\r\n\r\n"); r != DB_SUCCESS) return r;
  return ReceiveReply(socket);
} catch (const std::bad_alloc&) {
  return DB_MEMORY_ERROR;
}

int CDBConnection::Upload(const std::string& url, const std::string& ip, int port, std::string_view memory,
                          int fileFd, size_t length, bool readReply) {
  // Set to -1 first, so it stays -1 when sending fails or no reply is read.
  m_nReplyResult = -1;
  m_pBuffer.clear();
  m_nLength = 0;
  Clear();
  const std::string partHead = PartHead();
  const std::string trailer = Trailer(m_pFormFields);
  const std::string head = RequestHead(url, ip, partHead.size() + length + trailer.size() - 4);

  TcpConnection socket;
  if (const int r = Connect(socket, ip, port); r != DB_SUCCESS) return r;
  if (const int r = Send(socket, head); r != DB_SUCCESS) return r;
  if (const int r = Send(socket, partHead); r != DB_SUCCESS) return r;
  if (fileFd < 0) {
    if (const int r = Send(socket, memory); r != DB_SUCCESS) return r;
  } else {
    std::string block(kFileBlock, '\0');
    size_t left = length;
    // left counts down to exactly the declared length, so the bytes sent always match what
    // RequestHead announced.
    while (left > 0) {
      const ssize_t n = ::read(fileFd, block.data(), std::min(left, block.size()));
      // An interrupted read is retried and counts nothing.
      if (n < 0 && errno == EINTR) continue;
      // A file that shrank since it was measured cannot fill what was declared.
      if (n <= 0) return DB_FILE_READ_ERROR;
      if (const int r = Send(socket, std::string_view(block.data(), static_cast<size_t>(n))); r != DB_SUCCESS) {
        return r;
      }
      left -= static_cast<size_t>(n);
    }
  }
  if (const int r = Send(socket, trailer); r != DB_SUCCESS) return r;
  // Without a reply to read, the call returns once the trailer is sent, and the socket goes out of
  // scope.
  if (!readReply) return DB_SUCCESS;
  m_nReplyResult = ReceiveReply(socket);
  // The reply's outcome is kept apart from the return value. PostFile therefore returns 0 even
  // when the service refuses, and PostData returns m_nReplyResult itself.
  return DB_SUCCESS;
}

int CDBConnection::PostFile(const std::string& url, const std::string& ip, int port,
                            const std::string& localPath) try {
  FileDescriptor file;
  file.fd = ::open(localPath.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  // A directory or other non-regular file gives DB_FILE_NOT_FOUND, the same as a missing one. The
  // fstat size is the length that gets declared.
  if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) return DB_FILE_NOT_FOUND;
  return Upload(url, ip, port, {}, file.fd, static_cast<size_t>(st.st_size), true);
} catch (const std::bad_alloc&) {
  return DB_MEMORY_ERROR;
}

int CDBConnection::PostData(const char* data, const std::string& ip, int port, const std::string& url,
                            size_t length, bool readReply) try {
  // Null data is accepted only with length 0, and then becomes an empty view.
  if (!data && length > 0) return DB_NO_INPUT;
  const int r = Upload(url, ip, port, std::string_view(data ? data : "", length), -1, length, readReply);
  return r == DB_SUCCESS && readReply ? m_nReplyResult : r;
} catch (const std::bad_alloc&) {
  return DB_MEMORY_ERROR;
}

int CDBConnection::RecvHttpHead(TcpConnection& socket, std::string* received, size_t* headLength) {
  received->clear();
  *headLength = 0;
  size_t scanned = 0;
  for (;;) {
    if (ReceiveInto(socket, received, kReceiveBlock) != NetStatus::Ok) return DB_UNKNOWN_ERROR;
    const size_t at = received->find(kHeadEnd, scanned >= 3 ? scanned - 3 : 0);
    scanned = received->size();
    if (at != std::string::npos) {
      // A head that is complete but longer than the bound is refused as well.
      if (at + kHeadEnd.size() > kMaxDownloadHeadBytes) return DB_UNKNOWN_ERROR;
      *headLength = at + kHeadEnd.size();
      return DB_SUCCESS;
    }
    // Without an end of head within the bound, the call fails instead of receiving without limit.
    if (received->size() >= kMaxDownloadHeadBytes) return DB_UNKNOWN_ERROR;
  }
}

int CDBConnection::DownloadFile(const std::string& ip, const std::string& url, int port,
                                const std::string& localPath, bool needLastModified) {
  m_pBuffer.clear();
  m_nLength = 0;
  m_szLastModified.clear();
  Clear();
  // With no local file the date is empty, no If-Modified-Since is sent, and a 200 reply downloads
  // unconditionally.
  const std::string date = FileTimeToHttpDate(localPath);
  std::string request = "GET " + url + " HTTP/1.1\r\n";
  request += "Host: " + ip + ":" + std::to_string(port) + "\r\n";
  if (!date.empty()) request += "If-Modified-Since: " + date + "\r\n";
  request += "\r\n";

  TcpConnection socket;
  if (const int r = Connect(socket, ip, port); r != DB_SUCCESS) return r;
  if (const int r = Send(socket, request); r != DB_SUCCESS) return r;

  std::string received;
  size_t headLength = 0;
  socket.LimitExchange(ExchangeLimit::ReplyHead);
  if (RecvHttpHead(socket, &received, &headLength) != DB_SUCCESS) return DB_UNKNOWN_ERROR;
  socket.LimitExchange(ExchangeLimit::MinimumRate);
  const std::string_view head = std::string_view(received).substr(0, headLength);
  // The status line must match exactly. "HTTP/1.0 200 OK", or any other reason phrase, gives
  // DB_UNKNOWN_ERROR.
  const std::string_view status = head.substr(0, head.find("\r\n"));
  if (status == "HTTP/1.1 304 Not Modified") return DB_NOT_MODIFIED;
  if (status == "HTTP/1.1 404 Not Found") return DB_FILE_NOT_FOUND;
  if (status != "HTTP/1.1 200 OK") return DB_UNKNOWN_ERROR;

  std::string lastModified;
  if (needLastModified) {
    // A Last-Modified that is present but unreadable fails just as a missing one does, since 0
    // marks a date HttpDateToFileTime rejects.
    if (!GetHttpHeaderValue("Last-Modified:", head, &lastModified) || HttpDateToFileTime(lastModified) == 0) {
      return DB_UNKNOWN_ERROR;
    }
  }
  long long length = -1;
  if (ContentLength(head, &length) != DB_SUCCESS || length < 0) return DB_UNKNOWN_ERROR;
  if (static_cast<unsigned long long>(length) > kMaxDownloadBytes) return DB_MEMORY_ERROR;
  if (length == 0) return DB_EMPTY_REPLY;

  // The body is kept exactly as it arrives: it may start right after the
  // head, and nothing beyond Content-Length is taken.
  const size_t total = static_cast<size_t>(length);
  std::string body;
  body.reserve(total);
  // Bytes that came with the head start the body, capped at total. For a 200-byte head in 1000
  // received bytes: with total 500, 500 are taken and the rest dropped; with total 2000, 800 are
  // taken and the loop receives 1200 more.
  body.append(received, headLength, std::min(total, received.size() - headLength));
  while (body.size() < total) {
    // Any non-Ok status before total is reached, a close included, fails the download, and the
    // partial body is discarded.
    if (ReceiveInto(socket, &body, std::min(kReceiveBlock, total - body.size())) != NetStatus::Ok) {
      return body.empty() ? DB_EMPTY_REPLY : DB_UNKNOWN_ERROR;
    }
  }
  // The members are set only on complete success. After a failure m_pBuffer stays empty, and
  // m_szLastModified stays empty after a plain Download.
  m_pBuffer = std::move(body);
  m_nLength = m_pBuffer.size();
  m_szLastModified = std::move(lastModified);
  return DB_SUCCESS;
}

int CDBConnection::Download(const std::string& ip, const std::string& url, int port,
                            const std::string& localPath) try {
  return DownloadFile(ip, url, port, localPath, false);
} catch (const std::bad_alloc&) {
  return DB_MEMORY_ERROR;
}

int CDBConnection::DownloadWithLastModified(const std::string& ip, const std::string& url, int port,
                                            const std::string& localPath) try {
  return DownloadFile(ip, url, port, localPath, true);
} catch (const std::bad_alloc&) {
  return DB_MEMORY_ERROR;
}

bool CDBConnection::SaveBodyToFile(const std::string& path, bool stampLastModified) const try {
  std::time_t stamp = 0;
  if (stampLastModified) {
    // An empty or unreadable date gives 0 and fails the save before anything is created.
    stamp = HttpDateToFileTime(m_szLastModified);
    if (stamp == 0) return false;
  }
  // A short name of its own beside the target: the target's name with a
  // suffix could pass the longest name a folder takes.
  const size_t slash = path.rfind('/');
  // The temporary file sits in the target's folder, or in the current directory when path has no
  // slash, so the rename stays within one file system. mkostemp replaces the XXXXXX in place.
  std::string temp = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + ".partXXXXXX";
  FileDescriptor file;
  file.fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (file.fd < 0) return false;
  // mkostemp creates the file with mode 0600, so it is widened before the content is written.
  bool ok = ::fchmod(file.fd, 0644) == 0;
  for (size_t done = 0; ok && done < m_pBuffer.size();) {
    const ssize_t n = ::write(file.fd, m_pBuffer.data() + done, m_pBuffer.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += static_cast<size_t>(n);
  }
  // The data reaches storage before the rename makes it visible under the target's name.
  ok = ok && ::fsync(file.fd) == 0;
  if (ok && stampLastModified) {
    // The access and modification times both become the Last-Modified time.
    const struct timespec times[2] = {{stamp, 0}, {stamp, 0}};
    ok = ::futimens(file.fd, times) == 0;
  }
  // A failed close also fails the save. fd is reset to -1 so FileDescriptor does not close it a
  // second time.
  ok = ::close(file.fd) == 0 && ok;
  file.fd = -1;
  if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
  // On any failure the temporary file is removed, and the target is untouched because no rename
  // took place.
  if (!ok) ::unlink(temp.c_str());
  return ok;
} catch (const std::bad_alloc&) {
  return false;
}
