// What the web engine keeps of the designer's pages: nothing on disk. The
// pages carry sign-in data (the data manager's address holds the password
// digest), and WebKit's shared context would otherwise keep its disk cache,
// cookies and storage under the user's cache and data folders. wx makes its
// views on that context and cannot make them ephemeral, so the context's
// caches are switched off before a view loads anything, and its website
// data is removed when a view closes and before the first view of a run.
// A run that crashed cannot remove its own: the next start removes what
// is on disk before any window.
#pragma once

class wxWebView;

class WebViewData {
 public:
  // Before the view's first page.
  explicit WebViewData(wxWebView* view);
  // Starts removing the context's website data; WaitForWebsiteDataRemoval
  // waits for it.
  ~WebViewData();
  WebViewData(const WebViewData&) = delete;
  WebViewData& operator=(const WebViewData&) = delete;

 private:
  void* m_manager = nullptr;  // the context's data manager, held
};

// Runs the main loop until every removal started has ended, at most waitMs;
// false when one is still running.
bool WaitForWebsiteDataRemoval(int waitMs);

// Removes the engine's website data folders of this program from disk (its
// data folder, and its cache folder but for the program's own image and
// temp folders), links removed, never followed. Before any view exists.
void RemoveWebsiteDataOnDisk();
