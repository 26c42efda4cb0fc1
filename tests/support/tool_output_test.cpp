// The one way the tests run a checking tool: what it wrote, output and
// errors in the order written, how it ended, and a tool that is missing.
#include "tests/support/ToolOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ToolOutput, KeepsWhatTheToolWroteAndHowItEnded) {
  struct Case {
    std::vector<std::string> argv;
    int status;
    std::string output;
  };
  // "err" falls between the stdout lines because both streams share one file. Exit 3 passes
  // through unchanged. kill -9 leaves -1 with the note on a new line after the partial "half". A
  // missing tool never starts and gets the install hint.
  const Case cases[] = {
      {{"sh", "-c", "echo out; echo err >&2; echo more"}, 0, "out\nerr\nmore\n"},
      {{"sh", "-c", "echo refused >&2; exit 3"}, 3, "refused\n"},
      {{"sh", "-c", "printf half; kill -9 $$"}, -1, "half\nsh ended by signal 9"},
      {{"no-such-checking-tool", "--check"},
       -1,
       "no-such-checking-tool is not installed; tools/setup.sh installs it (libxml2-utils, nodejs)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argv.back());
    const ToolOutput run = RunTool(c.argv);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.output, c.output);
  }
}

TEST(ToolOutput, GivesTheToolTheTextAsUtf8InAFileOfItsOwn) {
  const ToolOutput run = RunToolOn({"sh", "-c", "echo \"${0##*/}\"; cat \"$0\""}, "screen.xml", L"\uD55C<a/>");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "screen.xml\n\xED\x95\x9C<a/>");
}

TEST(ToolOutput, ComplaintsAreWhatARefusingToolSaid) {
  struct Case {
    std::string script;
    std::string complaints;
  };
  const Case cases[] = {
      {"cat \"$0\" >/dev/null", ""},
      {"echo \"line 1: not well-formed\"; exit 1", "line 1: not well-formed\n"},
      {"exit 1", "sh failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(ToolComplaints({"sh", "-c", c.script}, "a.txt", L"x"), c.complaints);
  }
}

}  // namespace
