/*
 * Finds WebKit functions at run time with dlsym, switches a view's context to the document-viewer
 * cache model, and starts asynchronous clearing of all website data through its data manager. The
 * global g_removing counts removals in flight: StartRemoval raises it, RemovalEnded lowers it, and
 * WaitForWebsiteDataRemoval runs the GLib main loop until it is zero. RemoveWebsiteDataOnDisk
 * deletes the engine's folders directly, for a start before any view exists.
 */
#include "panes/gui/WebViewData.h"

#include <dirent.h>
#include <dlfcn.h>
#include <gio/gio.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <wx/webview.h>

#include "appbase/AppGlobals.h"
#include "platform/FolderDelete.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "platform/programfolder.h"
#include "platform/text/TextFunctions.h"

namespace {

// The engine's own calls, looked up in the engine wx has loaded, so the
// build needs no engine headers of its own.
using GetContextFn = GObject* (*)(GObject* view);
using SetCacheModelFn = void (*)(GObject* context, int model);
using GetDataManagerFn = GObject* (*)(GObject* contextOrView);
using ClearFn = void (*)(GObject* manager, guint types, GTimeSpan timespan, GCancellable* cancellable,
                         GAsyncReadyCallback callback, gpointer data);
using ClearFinishFn = gboolean (*)(GObject* manager, GAsyncResult* result, GError** error);

// WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER: no memory and no disk cache.
constexpr int kCacheModelDocumentViewer = 0;
// Every WebKitWebsiteDataTypes flag (disk cache, storage, cookies, ...).
constexpr guint kAllWebsiteData = (1u << 14) - 1;

// A function absent from the loaded engine stays null; each user checks the ones it calls.
struct Engine {
  GetContextFn getContext = nullptr;
  SetCacheModelFn setCacheModel = nullptr;
  GetDataManagerFn viewDataManager = nullptr;
  GetDataManagerFn contextDataManager = nullptr;
  ClearFn clear = nullptr;
  ClearFinishFn clearFinish = nullptr;
};

template <typename Fn>
Fn Find(const char* name) {
  // RTLD_DEFAULT searches objects already loaded; no library is opened here.
  return reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, name));
}

const Engine& TheEngine() {
  // Resolved once, at first use.
  static const Engine engine = [] {
    Engine e;
    e.getContext = Find<GetContextFn>("webkit_web_view_get_context");
    e.setCacheModel = Find<SetCacheModelFn>("webkit_web_context_set_cache_model");
    e.viewDataManager = Find<GetDataManagerFn>("webkit_web_view_get_website_data_manager");
    e.contextDataManager = Find<GetDataManagerFn>("webkit_web_context_get_website_data_manager");
    e.clear = Find<ClearFn>("webkit_website_data_manager_clear");
    e.clearFinish = Find<ClearFinishFn>("webkit_website_data_manager_clear_finish");
    return e;
  }();
  return engine;
}

// Removals started and not yet ended (the user-interface thread only).
int g_removing = 0;
// Only the first view of a process starts a removal when it is made.
bool g_firstViewSeen = false;

// Runs from the main loop when a clear ends; the counter drops even on failure, so a wait is never
// left hanging by an error.
void RemovalEnded(GObject* manager, GAsyncResult* result, gpointer) {
  GError* error = nullptr;
  if (!TheEngine().clearFinish(manager, result, &error)) {
    PLOG(1, "[%s:%d] the web pages' data could not be removed: %s\n", error ? error->message : "");
    g_clear_error(&error);
  }
  // Releases the reference StartRemoval took.
  g_object_unref(manager);
  --g_removing;
}

void StartRemoval(GObject* manager) {
  const Engine& engine = TheEngine();
  // Nothing started means the counter stays as it was.
  if (!manager || !engine.clear || !engine.clearFinish) return;
  // Keeps the manager alive until RemovalEnded, even if its view closes first.
  g_object_ref(manager);
  ++g_removing;
  engine.clear(manager, kAllWebsiteData, 0, nullptr, RemovalEnded, nullptr);
}

bool IsWebKitView(GObject* object) {
  // Zero when WebKit's types are not registered, and the check fails.
  const GType type = g_type_from_name("WebKitWebView");
  return object && type != 0 && g_type_is_a(G_OBJECT_TYPE(object), type);
}

}  // namespace

WebViewData::WebViewData(wxWebView* view) {
  const Engine& engine = TheEngine();
  // The native backend is cast only after IsWebKitView confirms its type.
  auto* native = view ? static_cast<GObject*>(view->GetNativeBackend()) : nullptr;
  if (!IsWebKitView(native) || !engine.getContext || !engine.setCacheModel) {
    PLOG(1, "[%s:%d] the web engine's caches cannot be switched off\n");
    return;
  }
  GObject* context = engine.getContext(native);
  if (!context) return;
  engine.setCacheModel(context, kCacheModelDocumentViewer);
  // The view's own getter is preferred; the context's getter is the fallback.
  GObject* manager = engine.viewDataManager       ? engine.viewDataManager(native)
                     : engine.contextDataManager ? engine.contextDataManager(context)
                                                 : nullptr;
  if (!manager) {
    PLOG(1, "[%s:%d] the web pages' data cannot be removed\n");
    return;
  }
  // This object's own reference, dropped in the destructor.
  m_manager = g_object_ref(manager);
  // What an earlier run could not remove (it ended too soon) goes now.
  if (!g_firstViewSeen) StartRemoval(manager);
  g_firstViewSeen = true;
}

WebViewData::~WebViewData() {
  if (!m_manager) return;
  auto* manager = static_cast<GObject*>(m_manager);
  // StartRemoval takes its own reference, so this unref drops only the one taken at construction.
  StartRemoval(manager);
  g_object_unref(manager);
}

bool WaitForWebsiteDataRemoval(int waitMs) {
  // g_main_context_iteration does not block here; when it dispatches nothing the loop sleeps 10
  // ms, so waitMs 500 means at most about 50 idle sleeps.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  while (g_removing > 0 && std::chrono::steady_clock::now() < end) {
    if (!g_main_context_iteration(nullptr, FALSE)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return g_removing == 0;
}

void RemoveWebsiteDataOnDisk() {
  // The engine keeps a program's data below the user's data and cache
  // folders, in a folder named as the program.
  const char* program = g_get_prgname();
  // An empty name, or one with a slash, is skipped so the paths stay one folder below the user
  // folders.
  if (!program || !*program || std::string(program).find('/') != std::string::npos) return;
  const std::string data = std::string(g_get_user_data_dir()) + "/" + program;
  // Nothing of the program's own lives in its data folder.
  DeleteFolder(pellora::codepage::Utf8ToWide(data));
  const std::string cache = std::string(g_get_user_cache_dir()) + "/" + program;
  const pellora::ProgramFolders& own = pellora::GetProgramFolders();
  DIR* folder = opendir(cache.c_str());
  if (!folder) return;
  // Paths are collected first and deleted after closedir, so nothing is removed while the folder
  // is being read.
  std::vector<std::string> entries;
  while (dirent* e = readdir(folder)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    const std::string path = cache + "/" + name;
    // The program's own image, temp and log folders are kept when their paths match exactly.
    if (path == own.image || path == own.temp || path == own.log) continue;
    entries.push_back(path);
  }
  closedir(folder);
  for (const std::string& path : entries) {
    // A folder (or a link) goes whole; anything else is unlinked.
    if (!DeleteFolder(pellora::codepage::Utf8ToWide(path))) ::unlink(path.c_str());
  }
}
