/*
 * Checks the helpers that turn a service URL or name into a cache path. An extension is kept only
 * when the last path segment ends in a short, plain suffix. A name from the service is flattened
 * to one path component. A path that would leave its folder comes back empty.
 */
#include <gtest/gtest.h>

#include "server/DBCachePaths.h"

namespace {

// Per the table, the URL is cut at the first '?' and the extension is taken after the last slash
// or backslash. A '%', a space, a '..' segment or more than eight characters after the dot gives
// none.
TEST(CachePaths, ExtensionComesOnlyFromASafeLastSegment) {
  struct Case {
    const char* url;
    const char* extension;
  } cases[] = {
      {"a/b/c.png", ".png"},
      {"img/5/logo.PNG", ".PNG"},
      {"res/image/5/12.jpeg", ".jpeg"},
      {"x.tar.gz", ".gz"},
      {"a/b/c", ""},
      {"a.b/c", ""},                 // the dot is in a folder, not in the file
      {"c.", ""},
      {"c.verylongext", ""},         // more than 8 characters
      {"c.12345678", ".12345678"},
      {"c.p/../../x", ""},
      {"c.png/..", ""},
      {"c.p%2F", ""},
      {"evil.png?x=1", ".png"},
      {"evil.p?x=.png", ".p"},
      {"a\\b\\c.bmp", ".bmp"},
      {"c.pn g", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SafeExtensionOfUrl(c.url), c.extension) << c.url;
}

TEST(CachePaths, FileNamesFromTheServiceStayOneComponent) {
  EXPECT_EQ(SafeFileNameComponent("badge"), "badge");
  EXPECT_EQ(SafeFileNameComponent("../../etc/passwd"), ".._.._etc_passwd");
  EXPECT_EQ(SafeFileNameComponent("a\\b"), "a_b");
  EXPECT_EQ(SafeFileNameComponent(std::string("a\nb\0c", 5)), "a_b_c");
  EXPECT_EQ(SafeFileNameComponent(".."), "");
  EXPECT_EQ(SafeFileNameComponent("."), "");
  EXPECT_EQ(SafeFileNameComponent(""), "");
  EXPECT_EQ(SafeFileNameComponent("\xB0\xA1.png"), "\xB0\xA1.png");
}

TEST(CachePaths, PathsAreBuiltFromNumbersAndRefuseLeavingTheFolder) {
  EXPECT_EQ(ImageCacheFolder("/d", 5), "/d/image/5");
  EXPECT_EQ(VideoCacheFolder("/d", 5), "/d/video/5");
  EXPECT_EQ(ResourceFilePath("/d/image/5", 12, "a/b/c.png"), "/d/image/5/12.png");
  EXPECT_EQ(ResourceFilePath("/d/image/5", 12, "a/b/c"), "/d/image/5/12");
  EXPECT_EQ(PathInsideFolder("/t", "x.png"), "/t/x.png");
  EXPECT_EQ(PathInsideFolder("/t", "../x.png"), "");
  EXPECT_EQ(PathInsideFolder("/t", ".."), "");
  EXPECT_EQ(PathInsideFolder("", "x"), "");
}

}  // namespace
