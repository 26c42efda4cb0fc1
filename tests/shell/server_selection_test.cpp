/*
 * Checks that SelectServers picks the development hosts and ports only when the argument list is
 * exactly the one marker, and the default port 80 servers otherwise. It also checks that
 * ApplyServerSelection copies a selection into the program's globals, and that a later default
 * selection resets what an earlier one set.
 */
#include "shell/core/ServerSelection.h"

#include <gtest/gtest.h>

#include "appbase/AppGlobals.h"

TEST(ServerSelection, OnlyTheExactMarkerSelectsDevelopment) {
  struct Case {
    std::vector<std::wstring> args;
    bool development;
  };
  // Lowercase, trailing text, a second argument, another marker and no arguments all fall back to
  // the defaults. So the match is case-sensitive, whole-string, and needs the marker as the only
  // argument.
  const Case cases[] = {
      {{L"#SKOGV#"}, true},
      {{L"#skogv#"}, false},
      {{L"#SKOGV# x"}, false},
      {{L"#SKOGV#", L"x"}, false},
      {{L"#DEVQX#"}, false},
      {{}, false},
  };
  for (const Case& c : cases) {
    const ServerSelection s = SelectServers(c.args);
    // The first argument, narrowed character by character, labels a failing case; an empty list
    // prints nothing.
    EXPECT_EQ(s.development, c.development) << (c.args.empty() ? "" : std::string(c.args[0].begin(), c.args[0].end()));
    if (s.development) {
      EXPECT_EQ(s.apiHost, L"127.0.0.1");
      EXPECT_EQ(s.apiPort, 9191);
      EXPECT_EQ(s.webHost, L"127.0.0.1");
      EXPECT_EQ(s.boardHost, s.webHost);
      EXPECT_EQ(s.webPort, 8080);
    } else {
      EXPECT_EQ(s.apiPort, 80);
      EXPECT_EQ(s.webPort, 80);
      EXPECT_EQ(s.boardHost, s.webHost);
    }
  }
}

TEST(ServerSelection, AppliedToTheGlobals) {
  ApplyServerSelection(SelectServers({L"#SKOGV#"}));
  EXPECT_EQ(g_bDevServer, 1);
  EXPECT_EQ(g_strApiHost, L"127.0.0.1");
  EXPECT_EQ(g_nApiPort, 9191);
  EXPECT_EQ(g_nWebPort, 8080);
  // The second call must undo the first: the flag drops to 0 and the API port goes back to 80.
  ApplyServerSelection(SelectServers({}));
  EXPECT_EQ(g_bDevServer, 0);
  EXPECT_EQ(g_nApiPort, 80);
  EXPECT_EQ(g_strBoardHost, g_strWebHost);
}
