// The app panel below the project tree: it paints the selected app's
// service code and release version; behind the painting it keeps a list of
// items, never drawn, whose selected item names the resolution meant when
// a screen is opened and when the canvas picks its device.
#pragma once

#include <string>
#include <vector>

#include "server/ProjectTreeItemData.h"

class CProjectWnd;
namespace pellora::gfx {
class Graphics;
}

// The service's QR viewer page of an app version for an account, on the
// web host and port of the service's other pages; each query value is
// encoded.
std::wstring ViewerPageAddress(const std::wstring& webHost, int webPort, const std::wstring& id,
                               const std::wstring& code, const std::wstring& version);

class CProjectSubTreeCtrl {
 public:
  static constexpr int kRowHeight = 20;

  struct Item {
    std::wstring text;
    int data = 0;  // position in the screen's resolution list
  };

  explicit CProjectSubTreeCtrl(CProjectWnd& pane) : m_pane(pane) {}

  void DeleteAllItems();
  void InsertItem(const std::wstring& text, int data);
  const std::vector<Item>& Items() const { return m_items; }
  int GetSelectedIndex() const { return m_nSelected; }

  // A click selects the row under it; taking the focus with nothing
  // selected selects the first item, as a tree control does.
  void OnLButtonDown(int x, int y);
  void OnSetFocus();

  // The panel's picture in a client area of width x height: the band, its
  // line, the viewer icon (whose rectangle is kept) and the two lines of
  // the app.
  void OnPaint(pellora::gfx::Graphics* graphics, int width, int height);
  bool IsOverIcon(int x, int y) const { return m_rcIcon.Contains(x, y); }
  // The viewer page's address for the signed-in id and the selection.
  std::wstring GetViewerAddress(const std::wstring& webHost, int webPort);

  int GetSelectedResolution();
  void GetSelectedServiceCodeAndVersion(std::wstring* code, std::wstring* version);

  static constexpr int kBandColor = 0xFF5B9CD5;  // RGB(91, 156, 213)
  static constexpr int kViewerIcon = 385;

  ProjectTreeItemData m_node;  // the screen node shown
  TreeRect m_rcIcon;
  bool m_bShown = true;

 private:
  CProjectWnd& m_pane;
  std::vector<Item> m_items;
  int m_nSelected = -1;
};
