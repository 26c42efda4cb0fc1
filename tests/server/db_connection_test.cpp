/*
 * Drives CDBConnection against a ScriptedPeer on the loopback address. Each test starts a peer
 * that plays a scripted reply and points a fresh connection at its port. It then checks the code
 * that RequestGet, PostFile, PostData or Download returns, and the table the reply leaves behind
 * (m_ppCells, HasTable, Cell). A reply body is "\r\n", a result code, 0x02 and 0x03, then rows
 * whose cells each end in 0x02 and which each end in 0x03, with or without an HTTP head before it.
 * SetTimeouts is set on each connection before its first request, so a silent peer ends a test
 * within the time-outs.
 */
#include "server/DBConnection.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/server/ScriptedPeer.h"
#include "tests/support/TempFolder.h"

using namespace std::string_literals;

namespace {

// Only a dotted IPv4 literal is accepted as an address; ConnectionFailures shows that host names
// and "::1" are refused.
const std::string kIp = "127.0.0.1";
// Long enough never to fire against a peer that answers; short enough that
// a client waiting for nothing fails the test quickly.
const pellora::net::Timeouts kTimeouts{5000, 5000};
// For a peer that answers and then holds the connection.
const pellora::net::Timeouts kShortTimeouts{5000, 1000};
// For a peer that never says anything.
const pellora::net::Timeouts kSilentTimeouts{5000, 300};
// Declares no Content-Length and says Connection: close, so the client has to read the body until
// the peer closes.
const std::string kOkHead = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n";

// Sends the GET through db to the peer's port and returns its result code; the URL matters only
// where a test inspects the request.
int Query(ScriptedPeer& peer, CDBConnection& db, const std::string& url = "/API/x.asp") {
  return db.RequestGet(kIp, peer.port(), url);
}

// A port on which nothing listens.
struct QueryCase {
  const char* name;
  // What the peer sends, given as a list of pieces; the "split anywhere" case cuts one reply into
  // pieces at arbitrary bytes.
  PeerScript script;
  // Expected return of RequestGet: 0, a service code such as 131, or one of the DB_ error
  // constants.
  int result;
  // Expected cells in row order; an empty list turns the cell check off rather than asserting an
  // empty table.
  std::vector<std::string> cells;
};

}  // namespace

// The request is the bare line "GET <url>" followed by an empty line, with no HTTP version and no
// header lines. A reply that carries only a result code succeeds and leaves no table.
TEST(DBConnectionQuery, SendsExactlyTheRequestLine) {
  ScriptedPeer peer("\r\n0\x02\x03");
  CDBConnection db;
  db.SetTimeouts(kTimeouts);
  EXPECT_EQ(db.RequestGet(kIp, peer.port(), "/API/API_PROJECT_LIST.asp?pAdminSeq=7"), 0);
  EXPECT_EQ(peer.Request(), "GET /API/API_PROJECT_LIST.asp?pAdminSeq=7\r\n\r\n");
  EXPECT_FALSE(db.HasTable());
}

TEST(DBConnectionQuery, LongRequestLinesAreSentWhole) {
  // A URL of over 200,000 bytes must arrive in the request in one piece, neither split nor cut.
  const std::string url = "/API/API_RESOURCE_GLOBAL_VARIABLES_SAVE.asp?pGlobalVariable=" + std::string(200000, 'a');
  ScriptedPeer peer("\r\n0\x02\x03");
  CDBConnection db;
  db.SetTimeouts(kTimeouts);
  EXPECT_EQ(db.RequestGet(kIp, peer.port(), url), 0);
  EXPECT_EQ(peer.Request(), "GET " + url + "\r\n\r\n");
}

TEST(DBConnectionQuery, Replies) {
  const std::string big(500000, 'x');  // one cell larger than the old 409,600-byte buffer
  std::string manyRows = "\r\n0\x02\x03";
  std::vector<std::string> manyCells;
  for (int i = 0; i < 30000; ++i) {
    manyRows += std::to_string(i) + "\x02" + "name of row " + std::to_string(i) + "\x02\x03";
    manyCells.push_back(std::to_string(i));
    manyCells.push_back("name of row " + std::to_string(i));
  }
  // 29 cells: 7, Tester, Company, 24 Y flags, C and x. With the lead bytes the body is 5 + 17 + 48
  // + 5 = 75 bytes, which is the Content-Length declared for it below.
  const std::string signIn = "\r\n0\x02\x03" "7\x02Tester\x02" "Company\x02" + [] {
    std::string flags;
    for (int i = 0; i < 24; ++i) flags += "Y\x02";
    return flags;
  }() + "C\x02x\x02\x03";
  // A code with no rows is the result, but any row makes the result 0 whatever the code. Any
  // status other than 200 on HTTP/1.1 gives DB_HTTP_ERROR. A reply cut before its Content-Length,
  // inside a cell or inside the head gives DB_UNKNOWN_ERROR.
  const std::vector<QueryCase> cases = {
      {"result code only", {{"\r\n0\x02\x03"}}, 0, {}},
      {"refusal", {{"\r\n131\x02\x03"}}, 131, {}},
      {"two rows", {{"\r\n0\x02\x03" "7\x02" "abc\x02\x03" "8\x02" "de\x02\x03"}}, 0, {"7", "abc", "8", "de"}},
      {"a table wins over the code", {{"\r\n131\x02\x03x\x02\x03"}}, 0, {"x"}},
      {"status 500", {{"HTTP/1.1 500 Internal Server Error\r\n\r\n", "\r\n0\x02\x03"}}, DB_HTTP_ERROR, {}},
      {"status of version 1.0", {{"HTTP/1.0 200 OK\r\n\r\n", "\r\n0\x02\x03"}}, DB_HTTP_ERROR, {}},
      {"a head before the reply", {{"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n", "\r\n0\x02\x03", "1\x02\x03"}},
       0, {"1"}},
      {"head and body split anywhere", {{"HTT", "P/1.1 200 OK\r\nContent-Le", "ngth: 8\r", "\n\r\n\r", "\n0\x02\x03" "1", "\x02\x03"}, 20},
       0, {"1"}},
      {"the stand-in's sign-in answer",
       {{"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 75\r\nConnection: close\r\n\r\n" + signIn}},
       0, {}},
      {"closed without a byte", {{}}, DB_EMPTY_REPLY, {}},
      {"a reply larger than 409,600 bytes", {{kOkHead + "\r\n0\x02\x03" + big + "\x02\x03"}}, 0, {big}},
      {"thirty thousand rows", {{manyRows}}, 0, manyCells},
      {"cut short of Content-Length", {{"HTTP/1.1 200 OK\r\nContent-Length: 70\r\n\r\n\r\n0\x02\x03<?xml version="}},
       DB_UNKNOWN_ERROR, {}},
      {"cut in the middle of a cell", {{"\r\n0\x02\x03<?xml ver"}}, DB_UNKNOWN_ERROR, {}},
      {"cut in the head", {{"HTTP/1.1 200 OK\r\nContent-Len"}}, DB_UNKNOWN_ERROR, {}},
  };
  // Each case gets its own peer and connection, so nothing read by one case can leak into the
  // next.
  for (const QueryCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPeer peer(c.script);
    CDBConnection db;
    db.SetTimeouts(kTimeouts);
    EXPECT_EQ(Query(peer, db), c.result);
    if (!c.cells.empty()) {
      EXPECT_EQ(db.m_ppCells, c.cells);
    }
    // A failed request must leave no table that a caller could read as data.
    if (c.result != 0) {
      EXPECT_FALSE(db.HasTable());
    }
  }
}

TEST(DBConnectionQuery, SignInRowHasAllItsCells) {
  std::string reply = "\r\n0\x02\x03" "7\x02Tester\x02" "Company\x02";
  for (int i = 0; i < 24; ++i) reply += "Y\x02";
  reply += "C\x02x\x02\x03";
  ScriptedPeer peer(kOkHead + reply);
  CDBConnection db;
  db.SetTimeouts(kTimeouts);
  ASSERT_EQ(Query(peer, db), 0);
  EXPECT_EQ(db.m_nRows, 1);
  // 1 + 1 + 1 + 24 + 2 = 29 columns, so Cell(0, 27) and Cell(0, 28) are the last two cells of the
  // row.
  EXPECT_EQ(db.m_nCols, 29);
  EXPECT_EQ(db.CellInt(0, 0), 7);
  EXPECT_EQ(db.Cell(0, 27), "C");
  EXPECT_EQ(db.Cell(0, 28), "x");
}

TEST(DBConnectionQuery, StopsAtContentLengthWithoutWaitingForTheClose) {
  // The peer stays open after its reply; reading on would run into the
  // time-out and take the reply for a cut one.
  ScriptedPeer peer(PeerScript{{"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n\r\n0\x02\x03" "1\x02\x03"}, 0, true, false});
  // Content-Length 8 covers "\r\n0\x02\x03" (5 bytes) and "1\x02\x03" (3 bytes), so the client has
  // the whole body as soon as those 8 bytes arrive.
  CDBConnection db;
  db.SetTimeouts(kShortTimeouts);
  EXPECT_EQ(Query(peer, db), 0);
  EXPECT_EQ(db.Cell(0, 0), "1");
}

TEST(DBConnectionQuery, RepliesAboveTheSafetyBoundFail) {
  {
    SCOPED_TRACE("declared");
    // A declared Content-Length of 67,108,865 is refused with DB_MEMORY_ERROR even though the body
    // actually sent is only five bytes.
    ScriptedPeer peer("HTTP/1.1 200 OK\r\nContent-Length: 67108865\r\n\r\n\r\n0\x02\x03");
    CDBConnection db;
    db.SetTimeouts(kTimeouts);
    EXPECT_EQ(Query(peer, db), DB_MEMORY_ERROR);
  }
  {
    SCOPED_TRACE("sent");
    // With no head, the bound applies to the bytes received: kMaxReplyBytes of cell text plus the
    // framing around it goes past the bound.
    ScriptedPeer peer("\r\n0\x02\x03" + std::string(DBReply::kMaxReplyBytes, 'x') + "\x02\x03");
    CDBConnection db;
    db.SetTimeouts(kTimeouts);
    EXPECT_EQ(Query(peer, db), DB_MEMORY_ERROR);
    EXPECT_FALSE(db.HasTable());
  }
}

TEST(DBConnectionQuery, SilentPeersTimeOut) {
  {
    SCOPED_TRACE("nothing at all");
    // A peer that never sends counts the same as one that closes at once: DB_EMPTY_REPLY, not a
    // separate time-out code.
    ScriptedPeer peer(ScriptedPeer::Silent());
    CDBConnection db;
    db.SetTimeouts(kSilentTimeouts);
    EXPECT_EQ(Query(peer, db), DB_EMPTY_REPLY);
  }
  {
    SCOPED_TRACE("silent in the middle of the reply");
    // Some bytes that stop mid-cell and are followed by a time-out give DB_UNKNOWN_ERROR, the same
    // as a reply cut short.
    ScriptedPeer peer(PeerScript{{"\r\n0\x02\x03" "abc"}, 0, true, false});
    CDBConnection db;
    db.SetTimeouts(kShortTimeouts);
    EXPECT_EQ(Query(peer, db), DB_UNKNOWN_ERROR);
  }
}

TEST(DBConnection, ConnectionFailures) {
  CDBConnection db;
  db.SetTimeouts(kTimeouts);
  // A refused connect gives DB_CONNECT_ERROR, while a malformed address or port is reported as
  // DB_SOCKET_ERROR instead.
  EXPECT_EQ(db.RequestGet(kIp, ClosedPort(), "/API/x.asp"), DB_CONNECT_ERROR);
  // An unresolved host leaves the address empty; names are never looked up here.
  for (const std::string ip : {"", "localhost", "127.0.0", "127.0.0.1 ", "::1", "256.0.0.1"}) {
    EXPECT_EQ(db.RequestGet(ip, 9191, "/API/x.asp"), DB_SOCKET_ERROR) << ip;
    EXPECT_EQ(db.Download(ip, "/x", 9191, ""), DB_SOCKET_ERROR) << ip;
  }
  // Both port 0 and port 70000 are refused as DB_SOCKET_ERROR.
  EXPECT_EQ(db.RequestGet(kIp, 0, "/API/x.asp"), DB_SOCKET_ERROR);
  EXPECT_EQ(db.RequestGet(kIp, 70000, "/API/x.asp"), DB_SOCKET_ERROR);
  TempFolder dir;
  const std::string file = dir.WriteFile("a.jpg", "abc");
  // Argument orders differ between calls: PostFile takes the URL first, PostData takes the data
  // first and the length last, and Download takes the path before the port.
  EXPECT_EQ(db.PostFile("/API/x.asp", kIp, ClosedPort(), file), DB_CONNECT_ERROR);
  EXPECT_EQ(db.PostData("abc", kIp, ClosedPort(), "/API/x.asp", 3), DB_CONNECT_ERROR);
  EXPECT_EQ(db.Download(kIp, "/x", ClosedPort(), ""), DB_CONNECT_ERROR);
}

TEST(DBConnection, PeerThatClosesBeforeReadingDoesNotEndTheProcess) {
  // Writing to a closed peer raises no SIGPIPE; the upload fails or is
  // answered with nothing.
  PeerScript hangUp;
  hangUp.hangUp = true;
  ScriptedPeer peer(hangUp);
  CDBConnection db;
  db.SetTimeouts(kTimeouts);
  const std::string body(8 * 1024 * 1024, 'z');
  const int r = db.PostData(body.data(), kIp, peer.port(), "/API/API_UI_SAVE.asp", body.size());
  // Either code is accepted, because how much of the 8 MiB body is written before the hang-up
  // shows depends on socket buffering.
  EXPECT_TRUE(r == DB_SEND_ERROR || r == DB_EMPTY_REPLY) << r;
}
