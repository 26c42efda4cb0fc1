// The stand-in service as the service tests reach it: its port, the shared
// server record pointed at it, and a new account of the test, signed in.
// For test programs that link the server layer.
#pragma once

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

#include "server/DBManager.h"
#include "server/MD5Hash.h"

namespace standin {

// The port the CTest fixture wrote, 0 when the stand-in is not running.
inline int ApiPort() {
  std::ifstream in(std::string(PELLORA_BUILD_DIR) + "/devservice/api_port");
  int port = 0;
  in >> port;
  return port;
}

// Signs the record out and points it at the stand-in, pauses off, its
// caches below dataFolder.
inline void UseStandIn(CDBManager& db, int port, const std::string& dataFolder) {
  db.Close();
  db.m_loginInfo.serverIp = "127.0.0.1";
  db.m_loginInfo.serverPort = port;
  db.SetPausesEnabled(false);
  db.SetDataFolder(dataFolder);
}

// A fresh ID for an account of this test process.
inline std::string NewAccountId(const char* prefix) {
  static int counter = 0;
  return prefix + std::to_string(getpid()) + "x" + std::to_string(++counter) + "x" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count() % 1000000);
}

// Creates an account with password "pw" and signs in; false (the error in
// m_nLastError) when either is refused.
inline bool SignUpAndIn(CDBManager& db, const char* prefix) {
  const std::string id = NewAccountId(prefix);
  if (db.SetUserCreate("pw", "Tester", "Company", "010", id) != 1) return false;
  CMD5Hash md5;
  md5.SetText(L"pw");
  db.SetLoginInfo(std::wstring(id.begin(), id.end()), md5.GetHexDigest());
  return db.Login() == 1;
}

}  // namespace standin
