/*
 * Drives CDBConnection's download calls against a ScriptedPeer on the loopback address, then
 * checks the result code, the buffered body and any cached file. Download sends a bare GET with a
 * Host header. DownloadWithLastModified adds If-Modified-Since when a cached file exists, and it
 * fails a 200 reply whose Last-Modified is missing or unreadable. A body is kept as raw bytes and
 * never parsed as a reply table. It reaches disk only through a later SaveBodyToFile call, which
 * replaces the file whole or leaves it untouched.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "server/DBConnection.h"
#include "tests/server/ScriptedPeer.h"
#include "tests/support/TempFolder.h"

namespace {

const std::string kIp = "127.0.0.1";
const pellora::net::Timeouts kTimeouts{5000, 5000};
constexpr std::time_t kJan15 = 1421309350;  // Thu, 15 Jan 2015 08:09:10 GMT
// The same instant as kJan15, in HTTP date form, so a saved file's time can be checked against
// either.
const std::string kLastModified = "Last-Modified: Thu, 15 Jan 2015 08:09:10 GMT\r\n";

// Returns the file's modification time in seconds, or -1 when stat fails, as for a missing file.
std::time_t ModifiedTime(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mtime : -1;
}

// One scripted reply is run through both calls: plain and withDate are the results expected from
// each, with 0 meaning success, and body is the buffer expected only on success.
struct DownloadCase {
  const char* name;
  PeerScript script;
  int plain;     // Download
  int withDate;  // DownloadWithLastModified
  std::string body;
};

}  // namespace

// The first request, from Download, has only the request line and Host. The second sends the
// stamped file time as If-Modified-Since and takes a 304 as DB_NOT_MODIFIED. The %2F escapes are
// sent unchanged.
TEST(DBConnectionDownload, RequestWithoutAndWithACachedFile) {
  TempFolder dir;
  const std::string cached = dir.path() + "/12.png";
  {
    ScriptedPeer peer("HTTP/1.1 404 Not Found\r\n\r\n");
    CDBConnection db;
    db.SetTimeouts(kTimeouts);
    EXPECT_EQ(db.Download(kIp, "/x", peer.port(), cached), DB_FILE_NOT_FOUND);
    EXPECT_EQ(peer.Request(), "GET /x HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(peer.port()) + "\r\n\r\n");
  }
  dir.WriteFile("12.png", "old");
  ASSERT_TRUE(CDBConnection::SetFileLastWriteTime(cached, kJan15));
  {
    ScriptedPeer peer("HTTP/1.1 304 Not Modified\r\n\r\n");
    CDBConnection db;
    db.SetTimeouts(kTimeouts);
    EXPECT_EQ(db.DownloadWithLastModified(kIp, "/a%2Fb%2Fc.png", peer.port(), cached), DB_NOT_MODIFIED);
    EXPECT_EQ(peer.Request(), "GET /a%2Fb%2Fc.png HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(peer.port()) +
                                  "\r\nIf-Modified-Since: Thu, 15 Jan 2015 08:09:10 GMT\r\n\r\n");
  }
}

TEST(DBConnectionDownload, Outcomes) {
  const std::string ok = "HTTP/1.1 200 OK\r\n";
  const std::string id3("\x49\x44\x33\x03\x00", 5);
  const std::string kilo(1000, 'k');
  const std::string headTail = "\r\nContent-Length: 3\r\n" + kLastModified + "\r\n";
  // Pads the head to exactly 1,023 bytes: 1023 − 17 (status line) − 7 ("X-Pad: ") − 69 (headTail)
  // = 930 'p's. The 1,024-byte case inserts one byte at offset 20, inside the pad header's name.
  const std::string head1023 = ok + "X-Pad: " + std::string(1023 - ok.size() - 7 - headTail.size(), 'p') + headTail;
  const DownloadCase cases[] = {
      {"200 with both headers", {{ok + "Content-Length: 3\r\n" + kLastModified + "Connection: close\r\n\r\nabc"}}, 0, 0, "abc"},
      {"no Content-Length", {{ok + kLastModified + "\r\n"}}, DB_UNKNOWN_ERROR, DB_UNKNOWN_ERROR, ""},
      {"no Last-Modified", {{ok + "Content-Length: 3\r\n\r\nabc"}}, 0, DB_UNKNOWN_ERROR, "abc"},
      {"unreadable Last-Modified", {{ok + "Content-Length: 3\r\nLast-Modified: yesterday\r\n\r\nabc"}}, 0, DB_UNKNOWN_ERROR, "abc"},
      {"404", {{"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"}}, DB_FILE_NOT_FOUND, DB_FILE_NOT_FOUND, ""},
      {"304", {{"HTTP/1.1 304 Not Modified\r\nConnection: close\r\n\r\n"}}, DB_NOT_MODIFIED, DB_NOT_MODIFIED, ""},
      {"302", {{"HTTP/1.1 302 Found\r\n\r\n"}}, DB_UNKNOWN_ERROR, DB_UNKNOWN_ERROR, ""},
      {"version 1.0", {{"HTTP/1.0 200 OK\r\nContent-Length: 3\r\n" + kLastModified + "\r\nabc"}}, DB_UNKNOWN_ERROR, DB_UNKNOWN_ERROR, ""},
      // A body starting like a reply table is still a file: it is never parsed.
      {"raw bytes with 0x03", {{ok + "Content-Length: 5\r\n" + kLastModified + "\r\n" + id3}}, 0, 0, id3},
      {"a reply table is a file too", {{ok + "Content-Length: 5\r\n" + kLastModified + "\r\n\r\n0\x02\x03"}}, 0, 0, "\r\n0\x02\x03"},
      {"head and body apart", {{ok + "Content-Length: 1000\r\n" + kLastModified + "\r\n", kilo.substr(0, 10), kilo.substr(10)}, 20}, 0, 0, kilo},
      {"nothing beyond Content-Length", {{ok + "Content-Length: 3\r\n" + kLastModified + "\r\nabcdef"}}, 0, 0, "abc"},
      {"short body", {{ok + "Content-Length: 1234\r\n" + kLastModified + "\r\n" + kilo}}, DB_UNKNOWN_ERROR, DB_UNKNOWN_ERROR, ""},
      {"no body byte", {{ok + "Content-Length: 3\r\n" + kLastModified + "\r\n"}}, DB_EMPTY_REPLY, DB_EMPTY_REPLY, ""},
      {"Content-Length 0", {{ok + "Content-Length: 0\r\n" + kLastModified + "\r\n"}}, DB_EMPTY_REPLY, DB_EMPTY_REPLY, ""},
      {"negative Content-Length", {{ok + "Content-Length: -3\r\n" + kLastModified + "\r\nabc"}}, DB_UNKNOWN_ERROR, DB_UNKNOWN_ERROR, ""},
      {"Content-Length above the bound", {{ok + "Content-Length: 67108865\r\n" + kLastModified + "\r\nabc"}}, DB_MEMORY_ERROR, DB_MEMORY_ERROR, ""},
      {"Content-Length far above the bound", {{ok + "Content-Length: 99999999999999999999999\r\n" + kLastModified + "\r\nabc"}}, DB_MEMORY_ERROR, DB_MEMORY_ERROR, ""},
      {"a head of 1,023 bytes", {{head1023 + "abc"}}, 0, 0, "abc"},
      {"a head of 1,024 bytes", {{head1023.substr(0, 20) + "p" + head1023.substr(20) + "abc"}}, DB_UNKNOWN_ERROR, DB_UNKNOWN_ERROR, ""},
      {"a head that never ends", {{ok + std::string(5000, 'h')}}, DB_UNKNOWN_ERROR, DB_UNKNOWN_ERROR, ""},
      {"closed without a byte", {{}}, DB_UNKNOWN_ERROR, DB_UNKNOWN_ERROR, ""},
  };
  // Keeps the two boundary cases honest if any header constant above changes length.
  ASSERT_EQ(head1023.size(), 1023u);
  for (const DownloadCase& c : cases) {
    for (const bool withDate : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (withDate ? " (Last-Modified needed)" : ""));
      ScriptedPeer peer(c.script);
      CDBConnection db;
      db.SetTimeouts(kTimeouts);
      const int expected = withDate ? c.withDate : c.plain;
      const int r = withDate ? db.DownloadWithLastModified(kIp, "/x", peer.port(), "")
                             : db.Download(kIp, "/x", peer.port(), "");
      EXPECT_EQ(r, expected);
      // On any failure the buffer must be empty, even when some body bytes arrived, as in the
      // short-body case.
      EXPECT_EQ(db.m_pBuffer, expected == 0 ? c.body : "");
      EXPECT_EQ(db.m_nLength, db.m_pBuffer.size());
      EXPECT_FALSE(db.HasTable());
      if (expected == 0 && withDate) {
        EXPECT_EQ(db.m_szLastModified, "Thu, 15 Jan 2015 08:09:10 GMT");
      }
    }
  }
}

// One connection makes both calls with short limits. The first peer never answers; the second
// sends 3 of its 10 declared body bytes and then stays open. Neither partial reply is kept.
TEST(DBConnectionDownload, SilentPeerTimesOut) {
  ScriptedPeer peer(ScriptedPeer::Silent());
  CDBConnection db;
  db.SetTimeouts({5000, 300});
  EXPECT_EQ(db.Download(kIp, "/x", peer.port(), ""), DB_UNKNOWN_ERROR);
  ScriptedPeer half(PeerScript{{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc"}, 0, true, false});
  db.SetTimeouts({5000, 1000});
  EXPECT_EQ(db.Download(kIp, "/x", half.port(), ""), DB_UNKNOWN_ERROR);
  EXPECT_EQ(db.m_pBuffer, "");
}

// Passing true to SaveBodyToFile stamps the file with the reply's Last-Modified time, which
// FileTimeToHttpDate reads back unchanged.
TEST(DBConnectionDownload, SavingTheBodyReplacesTheFileWhole) {
  TempFolder dir;
  const std::string cached = dir.WriteFile("5/12.png", std::string(5000, 'o'));
  ScriptedPeer peer("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n" + kLastModified + "\r\nnew");
  CDBConnection db;
  db.SetTimeouts(kTimeouts);
  ASSERT_EQ(db.DownloadWithLastModified(kIp, "/x", peer.port(), cached), 0);
  ASSERT_TRUE(db.SaveBodyToFile(cached, true));
  // Smaller than the old copy: exactly the new bytes, stamped with the server's date.
  EXPECT_EQ(dir.ReadFile("5/12.png"), "new");
  EXPECT_EQ(ModifiedTime(cached), kJan15);
  EXPECT_EQ(CDBConnection::FileTimeToHttpDate(cached), "Thu, 15 Jan 2015 08:09:10 GMT");
  // Without the stamp the file keeps the time of writing.
  const std::string video = dir.path() + "/v.mp4";
  ASSERT_TRUE(db.SaveBodyToFile(video, false));
  EXPECT_EQ(dir.ReadFile("v.mp4"), "new");
  EXPECT_GT(ModifiedTime(video), kJan15);
  // A name as long as a folder takes: the temporary file has a name of its own.
  const std::string longName(250, 'v');
  ASSERT_TRUE(db.SaveBodyToFile(dir.path() + "/5/" + longName, false));
  EXPECT_EQ(dir.ReadFile("5/" + longName), "new");
  std::filesystem::remove(dir.path() + "/5/" + longName);
  // A folder that does not exist: nothing is written, nothing is left behind.
  EXPECT_FALSE(db.SaveBodyToFile(dir.path() + "/none/x.png", false));
  // Only 12.png should remain in folder 5; a leftover temporary file would raise the count.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path() + "/5")) ++entries;
  EXPECT_EQ(entries, 1);
}

// A body shorter than its Content-Length fails before anything is saved, so the cached file keeps
// both its bytes and its earlier time.
TEST(DBConnectionDownload, AShortDownloadLeavesTheCachedFileAsItWas) {
  TempFolder dir;
  const std::string cached = dir.WriteFile("12.png", "cached bytes");
  ASSERT_TRUE(CDBConnection::SetFileLastWriteTime(cached, kJan15 - 100));
  ScriptedPeer peer("HTTP/1.1 200 OK\r\nContent-Length: 1234\r\n" + kLastModified + "\r\n" + std::string(1000, 'n'));
  CDBConnection db;
  db.SetTimeouts(kTimeouts);
  EXPECT_EQ(db.DownloadWithLastModified(kIp, "/x", peer.port(), cached), DB_UNKNOWN_ERROR);
  EXPECT_EQ(dir.ReadFile("12.png"), "cached bytes");
  EXPECT_EQ(ModifiedTime(cached), kJan15 - 100);
}
