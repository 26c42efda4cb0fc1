// The image cache, downloads to files and the progress of an image list,
// against a scripted service.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "server/DBConnection.h"
#include "server/DBManager.h"
#include "server/DBManagerImageSource.h"
#include "appbase/AppGlobals.h"
#include "tests/server/record_peer_support.h"
#include "tests/support/TempFolder.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

const char* kDate = "Thu, 15 Jan 2015 08:09:10 GMT";
// Cached files must get this modification time from the Last-Modified header, and it is later sent
// back as If-Modified-Since.
constexpr std::time_t kDateTime = 1421309350;  // the same instant

// Content-Length matches the body exactly, so a reader that trusts it gets the whole file.
std::string FileReply(const std::string& bytes, const char* lastModified = kDate) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(bytes.size()) + "\r\nLast-Modified: " +
         lastModified + "\r\nConnection: close\r\n\r\n" + bytes;
}
const std::string kNotModified = "HTTP/1.1 304 Not Modified\r\nConnection: close\r\n\r\n";
const std::string kNotFound = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// Cell 0 is a resource seq starting at 12, and it names the cache file (12.png). Cell 1 starts at
// 100 and is the number screens look images up by. Row 0 has a path with slashes so the test can
// see how paths are encoded.
Rows ImageRows(int count) {
  Rows rows;
  for (int i = 0; i < count; ++i)
    rows.push_back({std::to_string(12 + i), std::to_string(100 + i), "img" + std::to_string(i), "",
                    i == 0 ? "a/b/c.png" : "img/5/logo" + std::to_string(i) + ".png"});
  return rows;
}

std::time_t ModifiedTime(const std::string& path) {
  struct stat st{};
  // A missing file gives 0, which never equals kDateTime, so a failed stat fails the comparison
  // instead of passing by chance.
  return stat(path.c_str(), &st) == 0 ? st.st_mtime : 0;
}

class ImageCacheTest : public ::testing::Test {
 protected:
  void Start(std::vector<std::string> answers) {
    // The service comes first because signing in needs its port; each call then takes the
    // service's answers in the order given.
    service = std::make_unique<ScriptedService>(std::move(answers));
    SignInForTest(record, service->port());
    record.SetDataFolder(data.path());
  }
  // Cached images land under image/<project>/ in the data folder; these tests use project 5.
  std::string CacheFile(const std::string& name) const { return data.path() + "/image/5/" + name; }

  TempFolder data;
  std::unique_ptr<ScriptedService> service;
  CDBManager record;
};

TEST_F(ImageCacheTest, FirstListingDownloadsTheNextAsksWithTheStoredDate) {
  const std::string png(1234, 'p');
  // Answers are used in order: the first listing and its two downloads, then the second listing
  // and two 304 replies.
  Start({DBReplyBytes(0, ImageRows(2)), FileReply(png), FileReply(std::string("\x49\x44\x33\x03\x00", 5)),
         DBReplyBytes(0, ImageRows(2)), kNotModified, kNotModified});
  ASSERT_EQ(record.GetResourceImageList(5), 1);
  auto requests = service->requests();
  // The whole path is percent-encoded, slashes included; request 0 is the listing, so the first
  // download is request 1.
  EXPECT_EQ(requests.at(1), "GET /a%2Fb%2Fc.png HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(service->port()) +
                                "\r\n\r\n");
  ASSERT_EQ(record.m_images.size(), 2u);
  EXPECT_EQ(record.m_images[0].byteCount(), 1234);
  EXPECT_EQ(record.m_images[1].bytes, (std::vector<BYTE>{0x49, 0x44, 0x33, 0x03, 0x00})) << "stored raw";
  EXPECT_EQ(data.ReadFile("image/5/12.png"), png);
  // The cache file's modification time is set from the reply's Last-Modified, not left at the time
  // of writing.
  EXPECT_EQ(ModifiedTime(CacheFile("12.png")), kDateTime);

  // Clearing the code lets the second listing show that a 304 sets DB_NOT_MODIFIED.
  record.m_nLastError = 0;
  ASSERT_EQ(record.GetResourceImageList(5), 1);
  requests = service->requests();
  // Request 3 is the second listing and request 4 the first image, which carries the stored date
  // back.
  EXPECT_NE(requests.at(4).find(std::string("\r\nIf-Modified-Since: ") + kDate + "\r\n\r\n"), std::string::npos);
  EXPECT_EQ(record.m_nLastError, DB_NOT_MODIFIED);
  // After a 304, the bytes are read from the cached file.
  EXPECT_EQ(record.m_images[0].byteCount(), 1234) << "bytes from the cache";
  EXPECT_EQ(record.m_images[1].byteCount(), 5);
}

TEST_F(ImageCacheTest, ACutDownloadLeavesTheCachedFileAndASmallerOneReplacesIt) {
  const std::string old(2000, 'o');
  // The reply promises 1234 bytes but sends 1000 and closes, so the download is incomplete.
  std::string cut = "HTTP/1.1 200 OK\r\nContent-Length: 1234\r\nLast-Modified: Fri, 16 Jan 2015 08:09:10 GMT\r\n"
                    "Connection: close\r\n\r\n" + std::string(1000, 'n');
  Start({DBReplyBytes(0, ImageRows(1)), FileReply(old), DBReplyBytes(0, ImageRows(1)), cut,
         DBReplyBytes(0, ImageRows(2)), FileReply("small", "Sat, 17 Jan 2015 08:09:10 GMT"), kNotFound});
  ASSERT_EQ(record.GetResourceImageList(5), 1);
  // The cut download leaves DB_UNKNOWN_ERROR and empty bytes, while the old cached file and its
  // time stay untouched.
  ASSERT_EQ(record.GetResourceImageList(5), 1) << "a failed download does not fail the list";
  EXPECT_EQ(record.m_nLastError, DB_UNKNOWN_ERROR);
  EXPECT_TRUE(record.m_images[0].bytes.empty());
  EXPECT_EQ(data.ReadFile("image/5/12.png"), old);
  EXPECT_EQ(ModifiedTime(CacheFile("12.png")), kDateTime);

  ASSERT_EQ(record.GetResourceImageList(5), 1);
  // The 5-byte body replaces the 2000-byte file whole; no tail of the old file is left.
  EXPECT_EQ(data.ReadFile("image/5/12.png"), "small");
  EXPECT_EQ(record.m_nLastError, DB_FILE_NOT_FOUND) << "the second image is gone";
  EXPECT_TRUE(record.m_images[1].bytes.empty());

  ScriptedService deletes({DBReplyBytes(0), DBReplyBytes(0)});
  // Pointing the record at a second service moves the delete calls to it without disturbing the
  // first.
  record.m_loginInfo.serverPort = deletes.port();
  EXPECT_EQ(record.SetResourceImageDelete(12, 5, 100), 1);
  EXPECT_FALSE(std::filesystem::exists(CacheFile("12.png")));
  // A seq with no listed row still counts as success; there is simply no file to remove.
  EXPECT_EQ(record.SetResourceImageDelete(99, 5, 100), 1) << "no row, no file to delete";
  EXPECT_EQ(record.m_images.size(), 2u) << "the rows stay";
}

TEST_F(ImageCacheTest, ExtensionsFromTheServiceCannotLeaveTheCache) {
  // Only the extension of the last path part is kept, so ../ parts cannot move the file. A name
  // with no plain extension is cached as the bare seq, as 13 shows.
  Rows rows = {{"12", "1", "x", "", "../../../../tmp/x.png/../../y.sh"}, {"13", "1", "y", "", "z.p%2F"}};
  Start({DBReplyBytes(0, rows), FileReply("a"), FileReply("b")});
  ASSERT_EQ(record.GetResourceImageList(5), 1);
  EXPECT_EQ(data.ReadFile("image/5/12.sh"), "a");
  EXPECT_EQ(data.ReadFile("image/5/13"), "b");
  std::size_t files = 0;
  // Counting every regular file under the data folder shows that nothing was written anywhere
  // except the two expected names.
  for (auto& entry : std::filesystem::recursive_directory_iterator(data.path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 2u);
}

TEST_F(ImageCacheTest, ProgressStepsShareNineHundredAmongTheImages) {
  struct Case {
    int images;
    int share;
  } cases[] = {{2, 450}, {3, 300}, {7, 128}};
  for (const Case& c : cases) {
    std::vector<std::string> answers = {DBReplyBytes(0, ImageRows(c.images))};
    for (int i = 0; i < c.images; ++i) answers.push_back(FileReply("x"));
    Start(answers);
    RecordingProgress progress;
    ASSERT_EQ(record.GetResourceImageList(5), 1);
    // Each image adds a step followed by a count of images done; the list must match this order
    // exactly.
    std::vector<RecordingProgress::Message> expected = {{WM_DBPROGRESS_RANGE, 1000, 0},
                                                        {WM_DBPROGRESS_STEP, 100, 0},
                                                        {WM_DBPROGRESS_COUNT, c.images, 0}};
    for (int i = 0; i < c.images; ++i) {
      expected.push_back({WM_DBPROGRESS_STEP, c.share, 0});
      expected.push_back({WM_DBPROGRESS_COUNT, c.images, i + 1});
    }
    expected.push_back({WM_DBPROGRESS_POS, 1000, 0});
    EXPECT_EQ(progress.messages, expected) << c.images;
  }
}

TEST_F(ImageCacheTest, VideoAndTemplateDownloadsTreatNotModifiedAsCurrent) {
  // Answers in order: a 200 with three bytes, a 304, a 404 and another 304.
  Start({"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc", kNotModified, kNotFound, kNotModified});
  std::string target = data.path() + "/clip.mp4";
  EXPECT_TRUE(record.DownloadResourceVideo(5, 8, std::wstring(target.begin(), target.end())));
  EXPECT_EQ(data.ReadFile("clip.mp4"), "abc");
  // rfind at position 0 checks that the request starts with this line, including the admin seq 7
  // set at sign-in.
  EXPECT_EQ(service->requests().at(0).rfind(
                "GET /API/API_RESOURCE_VIDEO_LOAD.asp?pAdminSeq=7&pProjectSeq=5&pResourceSeq=8&pResolution=1001 "
                "HTTP/1.1\r\n",
                0),
            0u);
  // For video downloads a 304 counts as success and leaves the file as it was.
  EXPECT_TRUE(record.DownloadResourceVideo(5, 8, std::wstring(target.begin(), target.end())));
  EXPECT_NE(service->requests().at(1).find("If-Modified-Since: "), std::string::npos);
  EXPECT_EQ(data.ReadFile("clip.mp4"), "abc");
  // A 404 fails with DB_FILE_NOT_FOUND, and the next call's 304 succeeds, as with plain videos.
  EXPECT_FALSE(record.DownloadTemplateResourceVideo(1, 3, std::wstring(target.begin(), target.end())));
  EXPECT_EQ(record.m_nLastError, DB_FILE_NOT_FOUND);
  EXPECT_TRUE(record.DownloadTemplateResourceVideo(1, 3, std::wstring(target.begin(), target.end())));
}

TEST_F(ImageCacheTest, ComponentsFindPicturesByResourceNumberOnceListed) {
  // Answers in order: app 5's listing and its two downloads (the second is a 404), app 6's empty
  // listing, then a refused listing for app 5.
  Start({DBReplyBytes(0, ImageRows(2)), FileReply("first"), kNotFound, DBReplyBytes(0), DBReplyBytes(131)});
  DBManagerImageSource source(record);
  EXPECT_FALSE(source.HasImageList(5));
  ASSERT_EQ(record.GetResourceImageList(5), 1);
  EXPECT_TRUE(source.HasImageList(5));
  EXPECT_FALSE(source.HasImageList(6)) << "the list is app 5's";
  // Images are found by cell 1 (100 onward), not by the resource seq in cell 0.
  auto first = source.FindImageData(100);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(std::string(first->begin(), first->end()), "first");
  EXPECT_FALSE(source.FindImageData(12).has_value()) << "a resource seq is not what screens store";
  auto failed = source.FindImageData(101);
  // A listed image whose download failed is found, but with no bytes; only an unlisted number
  // gives no value.
  ASSERT_TRUE(failed.has_value()) << "listed, but its download failed";
  EXPECT_TRUE(failed->empty());
  // Another app's listing replaces it: app 5's screens no longer find theirs.
  ASSERT_EQ(record.GetResourceImageList(6), 1);
  EXPECT_TRUE(source.HasImageList(6));
  EXPECT_FALSE(source.HasImageList(5));
  // A refused listing returns 0 and leaves no list at all, not even app 6's.
  EXPECT_EQ(record.GetResourceImageList(5), 0);
  EXPECT_FALSE(source.HasImageList(5)) << "a failed listing holds no list";
  // The loaded flag is set by hand so that Close itself is seen to drop the list.
  record.m_bImageListLoaded = true;
  record.Close();
  EXPECT_FALSE(source.HasImageList(5));
}

TEST(ImageSource, TheProgramsRecordIsTheComponentsSource) {
  ASSERT_NE(g_pDBManager, nullptr);
  ASSERT_NE(GetComponentImageSource(), nullptr);
  // The source follows the global record, so it exists while g_pDBManager does.
  EXPECT_FALSE(GetComponentImageSource()->HasImageList(3));
  // The application deletes its record when it ends.
  delete g_pDBManager;
  EXPECT_EQ(GetComponentImageSource(), nullptr);
  // A new instance is stored back in the global so that later tests still find a record.
  g_pDBManager = CDBManager::GetInstance();
  ASSERT_NE(g_pDBManager, nullptr);
  g_pDBManager->m_bImageListLoaded = true;
  // HasImageList needs both the loaded flag and a matching project seq.
  g_pDBManager->m_nImageListProjectSeq = 3;
  EXPECT_TRUE(GetComponentImageSource()->HasImageList(3));
}

TEST_F(ImageCacheTest, DeletingAVideoRemovesItsLocalFile) {
  Start({DBReplyBytes(0), DBReplyBytes(113)});
  std::string file = data.WriteFile("video/5/8.mp4", "clip");
  // The row's path res/video/5/8.mp4 maps to video/5/8.mp4 under the data folder, which is the
  // file that must go.
  record.m_videos = {{8, 80, "clip", "", "res/video/5/8.mp4"}};
  RecordingProgress progress;
  EXPECT_EQ(record.SetResourceVideoDelete(8, 5, 80), 1);
  EXPECT_FALSE(std::filesystem::exists(file));
  // Deleting sends no progress messages.
  EXPECT_TRUE(progress.messages.empty());
  // The second, refused answer returns 0 and sets DB_BAD_RESOURCE_INFO.
  EXPECT_EQ(record.SetResourceVideoDelete(8, 5, 80), 0);
  EXPECT_EQ(record.m_nLastError, DB_BAD_RESOURCE_INFO);
}

TEST_F(ImageCacheTest, TemplateImagesGoIntoTheTempFolderOnly) {
  TempFolder temp;
  // The temp path is global, so it is saved here and put back at the end of the test.
  std::wstring savedTemp = g_strTempPath;
  g_strTempPath = std::wstring(temp.path().begin(), temp.path().end());
  Start({FileReply("png"), kNotModified});
  EXPECT_EQ(record.DownloadToTempFolder("../../badge", "tpl/1/res/1.png"), 1);
  // Slashes in the name become underscores and the extension comes from the remote path, so the
  // file stays inside the temp folder.
  EXPECT_EQ(temp.ReadFile(".._.._badge.png"), "png");
  EXPECT_EQ(record.DownloadToTempFolder("../../badge", "tpl/1/res/1.png"), 0) << "304 is a failure here";
  EXPECT_EQ(record.m_nLastError, DB_NOT_MODIFIED);
  // A name of ".." is refused with DB_NO_INPUT, before any request is made.
  EXPECT_EQ(record.DownloadToTempFolder("..", "x.png"), 0);
  EXPECT_EQ(record.m_nLastError, DB_NO_INPUT);
  g_strTempPath = savedTemp;
}

}  // namespace
