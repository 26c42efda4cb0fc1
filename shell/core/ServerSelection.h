// Which servers the designer talks to: the development ones when the whole
// command line is the development marker, else production. The hosts are
// settings of the build.
#pragma once

#include <string>
#include <vector>

struct ServerSelection {
  bool development = false;
  std::wstring apiHost;
  int apiPort = 0;
  std::wstring boardHost;
  std::wstring webHost;
  int webPort = 0;
};

// args: the command-line arguments after the program's name.
ServerSelection SelectServers(const std::vector<std::wstring>& args);
// Sets g_bDevServer, the API, board and web hosts and the ports.
void ApplyServerSelection(const ServerSelection& selection);
// The service's main web host of the build (the production web host),
// which serves the sign-up page under both selections; "" when unset.
std::wstring MainWebHost();
