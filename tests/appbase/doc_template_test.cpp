/*
 * Covers CDocTemplate, which builds documents and optional views from factory callbacks, hands
 * each one to the user interface's window calls and keeps the documents that survive. TestDoc
 * records save, close and delete events in g_events and answers SaveModified and OnNewDocument
 * from its constructor flags. WindowUi counts window opens and closes and can refuse a window, and
 * Factory hands out the flags in order and titles the documents d0, d1 and so on. The checks
 * follow the order of those events through opening, saving, closing and the application-wide
 * template list.
 */
#include "appbase/DocTemplate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/RecordingUi.h"

namespace {

std::vector<std::string> g_events;

class TestDoc : public CDocument {
 public:
  explicit TestDoc(BOOL save = TRUE, BOOL create = TRUE) : m_save(save), m_create(create) {}
  ~TestDoc() override { g_events.push_back("delete " + Name()); }
  // With create set to FALSE, the base OnNewDocument is never reached and creation fails.
  BOOL OnNewDocument() override { return m_create && CDocument::OnNewDocument(); }
  BOOL SaveModified() override {
    g_events.push_back("save " + Name());
    return m_save;
  }
  void OnCloseDocument() override { g_events.push_back("close " + Name()); }
  // Each wide character is cast to a narrow one, which is enough for the ASCII titles used here.
  std::string Name() const { return std::string(GetTitle().begin(), GetTitle().end()); }

 private:
  BOOL m_save;
  BOOL m_create;
};

class TestView : public CView {
 public:
  void OnInitialUpdate() override { g_events.push_back("view ready"); }
};

// Records the window calls and can refuse a window.
class WindowUi : public RecordingUi {
 public:
  bool OpenDocumentWindow(CDocument& document, CView* view) override {
    ++opened;
    return allowWindows;
  }
  void CloseDocumentWindow(CDocument& document) override { ++closed; }
  bool allowWindows = true;
  int opened = 0;
  int closed = 0;
};

// Makes documents from a queue of (save, create) answers, titled in order.
struct Factory {
  std::vector<std::pair<BOOL, BOOL>> answers;
  int made = 0;
  std::unique_ptr<CDocument> operator()() {
    // Past the end of the queue the answer is (TRUE, TRUE). Titles are numbered by made, so a
    // dropped document still uses up a number, and the third open makes d2.
    auto [save, create] = made < static_cast<int>(answers.size()) ? answers[made] : std::pair<BOOL, BOOL>{TRUE, TRUE};
    auto doc = std::make_unique<TestDoc>(save, create);
    doc->SetTitle(L"d" + std::to_wstring(made++));
    return doc;
  }
};

}  // namespace

TEST(DocTemplate, WithoutAFactoryNothingOpens) {
  CDocTemplate docs(130, nullptr, nullptr);
  EXPECT_EQ(docs.OpenDocumentFile(), nullptr);
  EXPECT_EQ(docs.GetDocumentCount(), 0);
  EXPECT_TRUE(docs.SaveAllModified());
}

TEST(DocTemplate, OpensThroughFactoriesAndTheWindowSeam) {
  WindowUi ui;
  g_events.clear();
  auto factory = std::make_shared<Factory>();
  factory->answers = {{TRUE, TRUE}, {TRUE, FALSE}};
  CDocTemplate docs(130, [factory] { return (*factory)(); }, [] { return std::make_unique<TestView>(); });
  CDocument* first = docs.OpenDocumentFile();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->GetView(), nullptr);
  EXPECT_EQ(first->GetView()->GetDocument(), first);
  EXPECT_EQ(first->GetDocTemplate(), &docs);
  // A document that refuses to be created is dropped, with no window.
  EXPECT_EQ(docs.OpenDocumentFile(), nullptr);
  // The count is still 1, so a document that refuses creation never reaches OpenDocumentWindow.
  EXPECT_EQ(ui.opened, 1);
  // No window for it: dropped as well.
  ui.allowWindows = false;
  EXPECT_EQ(docs.OpenDocumentFile(), nullptr);
  EXPECT_EQ(docs.GetDocumentCount(), 1);
  // Only d0's view gets OnInitialUpdate. d1 (refused creation) and d2 (refused window) are
  // deleted, and only d0 stays held.
  EXPECT_EQ(g_events, (std::vector<std::string>{"view ready", "delete d1", "delete d2"}));
}

TEST(DocTemplate, SaveAllStopsAtTheFirstRefusalAndCloseAllGoesInOrder) {
  WindowUi ui;
  auto factory = std::make_shared<Factory>();
  factory->answers = {{TRUE, TRUE}, {FALSE, TRUE}, {TRUE, TRUE}};
  CDocTemplate docs(130, [factory] { return (*factory)(); }, nullptr);
  for (int i = 0; i < 3; ++i) ASSERT_NE(docs.OpenDocumentFile(), nullptr);
  g_events.clear();
  // Documents are asked in order, and d1's FALSE stops the loop, so d2 is never asked.
  EXPECT_FALSE(docs.SaveAllModified());
  EXPECT_EQ(g_events, (std::vector<std::string>{"save d0", "save d1"}));

  g_events.clear();
  CDocument* middle = docs.GetDocuments()[1];
  docs.CloseDocument(middle);
  // OnCloseDocument runs before the delete, and the window is closed once.
  EXPECT_EQ(g_events, (std::vector<std::string>{"close d1", "delete d1"}));
  EXPECT_EQ(ui.closed, 1);
  EXPECT_EQ(docs.GetDocumentCount(), 2);
  // A document the template does not hold is left alone.
  TestDoc stranger;
  stranger.SetTitle(L"x");
  docs.CloseDocument(&stranger);
  EXPECT_EQ(ui.closed, 1);

  g_events.clear();
  docs.CloseAllDocuments();
  // After d1's removal the remaining documents close in held order, each closed before it is
  // deleted.
  EXPECT_EQ(g_events, (std::vector<std::string>{"close d0", "delete d0", "close d2", "delete d2"}));
  EXPECT_TRUE(docs.GetDocuments().empty());
  g_events.clear();
}

TEST(DocTemplate, TheFirstTemplateOfTheApplication) {
  // Clears any templates that earlier tests left in the global list. GetFirstDocTemplate returns
  // the earliest added template (130), not the latest.
  RemoveAllDocTemplates();
  EXPECT_EQ(GetFirstDocTemplate(), nullptr);
  AddDocTemplate(std::make_unique<CDocTemplate>(130, nullptr, nullptr));
  AddDocTemplate(std::make_unique<CDocTemplate>(131, nullptr, nullptr));
  ASSERT_NE(GetFirstDocTemplate(), nullptr);
  EXPECT_EQ(GetFirstDocTemplate()->GetResourceId(), 130u);
  RemoveAllDocTemplates();
  EXPECT_EQ(GetFirstDocTemplate(), nullptr);
}
