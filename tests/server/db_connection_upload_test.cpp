/*
 * Checks, byte for byte, the multipart POST that CDBConnection::PostFile and PostData send,
 * against requests built from RequestHead, kPartHead, Field and kClose. The uploaded bytes form
 * one part named pContentsData. One part follows for each field added with AddFormData, in the
 * order added, and then the closing delimiter. AddFormData must be called before the post that
 * should carry those fields. The reply's result goes into m_nReplyResult, which PostData also
 * returns, while PostFile returns 0 once the file is sent.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "server/DBConnection.h"
#include "tests/server/ScriptedPeer.h"
#include "tests/support/TempFolder.h"

namespace {

const std::string kIp = "127.0.0.1";
const pellora::net::Timeouts kTimeouts{5000, 5000};
// Content-Length 5 covers exactly "\r\n0\x02\x03", a result code of 0 with no rows.
const std::string kReplyOk = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 5\r\nConnection: close\r\n\r\n\r\n0\x02\x03";
// "--" plus the boundary declared in the head ("-----1234567890abcdef-------") plus a line end: 32
// bytes that open every part.
const std::string kDelimiter = "-------1234567890abcdef-------\r\n";

// The fixed head of an upload; only the URL and the declared Content-Length change from one
// request to the next.
std::string RequestHead(const std::string& url, int contentLength) {
  return "POST " + url + " HTTP/1.1\r\n"
         "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
         "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*\r\n"
         "Accept-Language: ko\r\n"
         "Content-Type: multipart/form-data; boundary=-----1234567890abcdef-------\r\n"
         "Content-Length: " + std::to_string(contentLength) + "\r\n"
         "Host: 127.0.0.1\r\n"
         "Connection: Keep-Alive\r\n"
         "Cache-Control: no-cache\r\n\r\n";
}

const std::string kPartHead = kDelimiter +
    "Content-Disposition: form-data; name=\"pContentsData\"; filename=\"C:\\1.jpg\"\r\n"
    "Content-Type: image/jpeg\r\n\r\n";

// One form field as a part of its own: delimiter, a Content-Disposition line naming the field, an
// empty line, the value and a line end.
std::string Field(const std::string& name, const std::string& value) {
  return kDelimiter + "Content-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
}

// The closing delimiter, "--" plus the boundary plus "--", followed by two line ends: 36 bytes.
const std::string kClose = "-------1234567890abcdef---------\r\n\r\n";

}  // namespace

TEST(DBConnectionUpload, FileWithoutFieldsDeclaresItsLengthLessTheFinalFourBytes) {
  TempFolder dir;
  std::string content(1000, '\0');
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
  const std::string file = dir.WriteFile("photo.png", content);
  ScriptedPeer peer(kReplyOk);
  CDBConnection db;
  db.SetTimeouts(kTimeouts);
  EXPECT_EQ(db.PostFile("/API/API_RESOURCE_IMAGE_SAVE.asp", kIp, peer.port(), file), 0);
  EXPECT_EQ(db.m_nReplyResult, 0);
  EXPECT_EQ(kPartHead.size(), 135u);
  const std::string expected =
      RequestHead("/API/API_RESOURCE_IMAGE_SAVE.asp", 1169) + kPartHead + content + "\r\n" + kClose;
  EXPECT_EQ(peer.Request(), expected);
}

TEST(DBConnectionUpload, ScreenSaveBytesAsTheServiceReadsThem) {
  ScriptedPeer peer(kReplyOk);
  CDBConnection db;
  db.SetTimeouts(kTimeouts);
  // The fields go out after the data part, in the order they are added here.
  EXPECT_TRUE(db.AddFormData("pAdminSeq", 7));
  EXPECT_TRUE(db.AddFormData("pProjectSeq", 1));
  EXPECT_TRUE(db.AddFormData("pProjectVersionSeq", 2));
  EXPECT_TRUE(db.AddFormData("pUiSeq", 3));
  EXPECT_TRUE(db.AddFormData("pResolution", 1001));
  const std::string xml = "<X></X>";
  EXPECT_EQ(db.PostData(xml.data(), kIp, peer.port(), "/API/API_UI_SAVE.asp", xml.size()), 0);
  const std::string body = kPartHead + xml + "\r\n" + Field("pAdminSeq", "7") + Field("pProjectSeq", "1") +
                           Field("pProjectVersionSeq", "2") + Field("pUiSeq", "3") + Field("pResolution", "1001") +
                           kClose;
  // The body is 628 bytes but the head declares 624, the body less its final "\r\n\r\n". The check
  // at the end confirms that those 624 bytes end with the closing delimiter's dashes.
  const std::string head = RequestHead("/API/API_UI_SAVE.asp", 624);
  EXPECT_EQ(head.size(), 394u);
  EXPECT_EQ(body.size(), 628u);
  EXPECT_EQ(peer.Request(), head + body);
  // 394 + 628 = 1022: the whole body is sent even though only 624 bytes are declared.
  EXPECT_EQ(peer.Request().size(), 1022u);
  EXPECT_TRUE(body.substr(0, 624).ends_with("1001\r\n-------1234567890abcdef---------"));
}

// PostData returns the parsed result and stores the same value in m_nReplyResult. This holds both
// for service codes such as 131 and for transport errors.
TEST(DBConnectionUpload, RepliesOfAScreenSave) {
  const struct {
    const char* name;
    std::string reply;
    int result;
  } cases[] = {
      {"saved", kReplyOk, 0},
      {"saved with a new seq", "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n\r\n0\x02\x03" "9\x02\x03", 0},
      {"refused", "HTTP/1.1 200 OK\r\nContent-Length: 7\r\nConnection: close\r\n\r\n\r\n131\x02\x03", 131},
      {"status 500", "HTTP/1.1 500 Internal Server Error\r\n\r\n\r\n0\x02\x03", DB_HTTP_ERROR},
      {"no answer", "", DB_EMPTY_REPLY},
      {"cut", "HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\n\r\n13", DB_UNKNOWN_ERROR},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPeer peer(c.reply);
    CDBConnection db;
    db.SetTimeouts(kTimeouts);
    db.AddFormData("pAdminSeq", 7);
    EXPECT_EQ(db.PostData("<X></X>", kIp, peer.port(), "/API/API_UI_SAVE.asp", 7), c.result);
    EXPECT_EQ(db.m_nReplyResult, c.result);
  }
}

TEST(DBConnectionUpload, AFileUploadSucceedsOnceSentWhateverTheReply) {
  TempFolder dir;
  const std::string file = dir.WriteFile("a.mp4", "movie");
  ScriptedPeer peer("HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\n\r\n131\x02\x03");
  CDBConnection db;
  db.SetTimeouts(kTimeouts);
  db.AddFormData("pFileName", "a.mp4");
  // The file was sent, so PostFile returns 0 although the service answered 131; a caller has to
  // read m_nReplyResult to see the service's answer.
  EXPECT_EQ(db.PostFile("/API/API_RESOURCE_VIDEO_SAVE.asp", kIp, peer.port(), file), 0);
  EXPECT_EQ(db.m_nReplyResult, 131);
  EXPECT_NE(peer.Request().find(Field("pFileName", "a.mp4")), std::string::npos);
}

TEST(DBConnectionUpload, ATemplatePackageIsSentWithoutWaitingForAReply) {
  // The peer never answers: the client must not wait for it.
  ScriptedPeer peer(ScriptedPeer::Silent());
  CDBConnection db;
  // The read time-out is a minute, so any wait on the silent peer would stall this test far longer
  // than the others.
  db.SetTimeouts({5000, 60000});
  db.AddFormData("pTemplateSeq", 4);
  const std::string package = "a\n#TEMPALTE_DATA_SEPERATOR#\nb";
  // With the trailing false, PostData reads no reply: it returns 0 once the data is sent, and
  // m_nReplyResult stays at -1.
  EXPECT_EQ(db.PostData(package.data(), kIp, peer.port(), "/API/TemplateDataSave.asp", package.size(), false), 0);
  EXPECT_EQ(db.m_nReplyResult, -1);
  EXPECT_TRUE(peer.Request().ends_with(package + "\r\n" + Field("pTemplateSeq", "4") + kClose));
}

TEST(DBConnectionUpload, MissingFilesAndLargeFiles) {
  TempFolder dir;
  CDBConnection db;
  db.SetTimeouts(kTimeouts);
  // Nothing is connected for a file that cannot be opened (the port is never used).
  EXPECT_EQ(db.PostFile("/API/x.asp", kIp, 1, dir.path() + "/missing.jpg"), DB_FILE_NOT_FOUND);
  // A folder path is refused in the same way as a missing file.
  EXPECT_EQ(db.PostFile("/API/x.asp", kIp, 1, dir.path()), DB_FILE_NOT_FOUND);

  // A file of several blocks arrives whole and in order.
  std::string content(300000, '\0');
  // The bytes cycle through 0 to 250, a period of 251 that does not line up with block sizes, so a
  // dropped, repeated or reordered block changes the request.
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i % 251);
  const std::string file = dir.WriteFile("big.bin", content);
  ScriptedPeer peer(kReplyOk);
  EXPECT_EQ(db.PostFile("/API/x.asp", kIp, peer.port(), file), 0);
  const std::string& request = peer.Request();
  // 300,000 bytes plus the 135-byte part head and the 38 closing bytes (line end and close), less
  // 4, gives Content-Length 300169.
  EXPECT_NE(request.find("Content-Length: " + std::to_string(135 + content.size() + 38 - 4) + "\r\n"), std::string::npos);
  EXPECT_NE(request.find(kPartHead + content + "\r\n" + kClose), std::string::npos);
}

TEST(DBConnectionUpload, FormFieldsKeepTheirLimitAndTheirValues) {
  CDBConnection db;
  // The size check below shows kMaxFormFields is 20; a 21st field, whether int or text, is refused
  // with false and not stored.
  for (int i = 0; i < CDBConnection::kMaxFormFields; ++i) EXPECT_TRUE(db.AddFormData("f" + std::to_string(i), i));
  EXPECT_FALSE(db.AddFormData("one too many", 1));
  EXPECT_FALSE(db.AddFormData("one too many", "x"));
  EXPECT_EQ(db.m_pFormFields.size(), 20u);
  // A long (encoded) text is sent whole, never cut to a field width.
  CDBConnection other;
  const std::string description(3000, 'd');
  other.AddFormData("pDescription", description);
  // Integer values are stored as decimal text, with a minus sign for negatives.
  other.AddFormData("pNegative", -1);
  EXPECT_EQ(other.m_pFormFields[0].value, description);
  EXPECT_EQ(other.m_pFormFields[1].value, "-1");
}

TEST(DBConnectionUpload, APeerThatStopsReadingFailsTheSend) {
  pellora::net::TcpListener listener;
  ASSERT_TRUE(listener.Listen(0));
  // done keeps the peer thread holding its accepted connection until the client returns; setting
  // it before join is what lets the thread finish.
  std::atomic<bool> done{false};
  std::thread peer([&] {
    // Accepts and holds the connection, never reading, until the client gave up.
    pellora::net::TcpConnection c = listener.Accept(5000, kTimeouts);
    while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  });
  CDBConnection db;
  db.SetTimeouts({5000, 200});
  // 64 MiB cannot all sit in socket buffers, so with nobody reading, the send stalls until the
  // time-out of 200 ends it with DB_SEND_ERROR.
  const std::string body(64 << 20, 'x');
  EXPECT_EQ(db.PostData(body.data(), kIp, listener.Port(), "/API/API_UI_SAVE.asp", body.size()), DB_SEND_ERROR);
  done = true;
  peer.join();
}
