/*
 * Picks the development or the production hosts and ports from the arguments, and copies the
 * choice into the program's globals.
 */
#include "shell/core/ServerSelection.h"

#include "appbase/AppGlobals.h"
#include "platform/codepage.h"

namespace {
constexpr wchar_t kDevelopmentMarker[] = L"#SKOGV#";
}

ServerSelection SelectServers(const std::vector<std::wstring>& args) {
  using pellora::codepage::Utf8ToWide;
  ServerSelection s;
  // Only a single argument equal to the marker selects development; adding any further argument
  // selects production.
  s.development = args.size() == 1 && args[0] == kDevelopmentMarker;
  if (s.development) {
    s.apiHost = Utf8ToWide(PELLORA_DEVELOPMENT_API_HOST);
    s.apiPort = 9191;
    // The board host is the web host in both selections.
    s.boardHost = s.webHost = Utf8ToWide(PELLORA_DEVELOPMENT_WEB_HOST);
    s.webPort = 8080;
  } else {
    s.apiHost = Utf8ToWide(PELLORA_PRODUCTION_MEDIA_HOST);
    s.apiPort = 80;
    s.boardHost = s.webHost = Utf8ToWide(PELLORA_PRODUCTION_WEB_HOST);
    s.webPort = 80;
  }
  return s;
}

void ApplyServerSelection(const ServerSelection& s) {
  g_bDevServer = s.development ? 1 : 0;
  g_strApiHost = s.apiHost;
  g_nApiPort = s.apiPort;
  g_strBoardHost = s.boardHost;
  g_strWebHost = s.webHost;
  g_nWebPort = s.webPort;
}

// Independent of the selection: development builds still take this host.
std::wstring MainWebHost() { return pellora::codepage::Utf8ToWide(PELLORA_PRODUCTION_WEB_HOST); }
