// Result codes of the service (sent as a reply's result code) and of the
// designer's own client. Their numbers are shared with the service and with
// the message table, so they never change.
#pragma once

enum DBErrorCode : int {
  DB_SUCCESS = 0,
  DB_EMPTY_REPLY = 1,

  // The service's codes.
  DB_UNREGISTERED_USER = 100,
  DB_WRONG_PASSWORD = 101,
  DB_WRONG_PARAMETER = 111,
  DB_BAD_PROJECT_INFO = 112,
  DB_BAD_RESOURCE_INFO = 113,
  DB_RESOURCE_IN_USE = 114,
  DB_NO_SERVICE = 121,
  DB_NOT_EXIST = 122,
  DB_NO_PERMISSION = 131,
  DB_VERSION_EXISTS = 132,
  DB_PROJECT_DEPLOYED = 133,
  DB_UI_NAME_EXISTS = 134,
  DB_PROJECT_NAME_EXISTS = 135,
  DB_SERVICE_NOT_OPEN = 11121,

  // The client's codes.
  DB_NOT_MODIFIED = 304,
  DB_UNKNOWN_ERROR = 9000,
  DB_SOCKET_ERROR = 10001,
  DB_SEND_ERROR = 10002,
  DB_CONNECT_ERROR = 10010,
  DB_HTTP_ERROR = 10021,
  DB_MEMORY_ERROR = 11001,
  DB_NO_INPUT = 11111,
  DB_FILE_NOT_FOUND = 11112,
  DB_FILE_READ_ERROR = 11113,
};
