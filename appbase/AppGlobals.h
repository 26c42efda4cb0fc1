// Program-wide state that many parts read, set up by the application at start.
#pragma once

#include <memory>
#include <string>

#include "platform/gfx/Font.h"
#include "platform/wintypes.h"

// Host name and TCP port of the service's HTTP interface.
extern std::wstring g_strApiHost;
extern int g_nApiPort;
// Host of the board-administration pages (data manager).
extern std::wstring g_strBoardHost;
// Host and port of the web pages (guide, market, viewer) and of the
// updater's download server.
extern std::wstring g_strWebHost;
extern int g_nWebPort;
// 1 when the development servers were chosen at start.
extern BYTE g_bDevServer;
// Flag values compared with server reply cells: yes, folder kind of a
// screen record, version kind.
extern const std::string g_strY;
extern const std::string g_strF;
extern const std::string g_strV;
// The name a second start looks for to find the running designer.
extern const std::wstring g_strMainWndClass;
// The folder "temp" of the program folder (template downloads).
extern std::wstring g_strTempPath;
// Device skin of the canvas: 0 white, 1 black.
extern int g_nDeviceSkin;
// IDs already moved by the running bring-to-front or send-to-back command.
extern CStringArray g_arrMovedComponentIDs;
// 1 while a screen move is being sent to the service.
extern int g_bUIMoveBusy;
// Index of the user-interface language: 0 Korean, 1 English. Written on the
// user-interface thread only, while no job runs.
extern int g_nLanguageIndex;

// Where a catch block puts the message it logs. One per thread: the job
// worker and the user-interface thread may catch at the same moment.
constexpr int kExceptionTextSize = 260;
extern thread_local wchar_t g_szExceptionText[kExceptionTextSize];
// Copies what into g_szExceptionText (cut to fit) and returns it as UTF-8
// for the log line.
std::string SetExceptionText(const char* what);

// The five fonts of the program, made at start and dropped at exit (null
// outside that time). Heights are cell heights in pixels.
extern std::unique_ptr<pellora::gfx::Font> g_fontGulim14Bold;
extern std::unique_ptr<pellora::gfx::Font> g_fontVerdana16Bold;
extern std::unique_ptr<pellora::gfx::Font> g_fontVerdana15Bold;
extern std::unique_ptr<pellora::gfx::Font> g_fontVerdana15;
extern std::unique_ptr<pellora::gfx::Font> g_fontArial14;
void CreateProgramFonts();
void DeleteProgramFonts();
// A font whose ascent plus descent is cellHeight pixels.
std::unique_ptr<pellora::gfx::Font> CreateCellHeightFont(const std::wstring& face, int cellHeight, int weight);
