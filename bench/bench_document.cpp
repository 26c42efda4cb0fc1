// The screen document's hot paths on a screen of 500 components: the change
// check the canvas runs after every key press and release (goal: well under
// 10 ms), and reading a loaded screen into the document, stored with and
// without component IDs (goal: under 20 ms both); and what every save adds
// on the stored screen of 3,000 components with a 100 KB user script: the
// upload's last look for characters no XML reader takes, and the reading of
// the stored user script by its structure.
#include <benchmark/benchmark.h>

#include <regex>
#include <string>

#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "components/UIComponentType.h"
#include "document/VerraneDoc.h"
#include "bench/StoredScreen.h"
#include "works/RecordWorks.h"
#include "xml/Parser.h"
#include "xml/XmlCharacters.h"

namespace {

void FillDocument(CVerraneDoc& doc) {
  doc.OnNewDocument();
  doc.m_nWidth = 720;
  doc.m_nHeight = 1280;
  doc.m_pComponentList->screenWidth = 720;
  doc.m_pComponentList->screenHeight = 1280;
  for (int i = 0; i < 500; ++i) {
    CUIComponent* c = CreateComponent(GetPaletteKindAt(i % GetPaletteKindCount()), i, i, 720, 1280);
    if (!c) continue;
    c->Text = L"Caption " + std::to_wstring(i) + L" \uD55C\uAE00 <escapes> &";
    doc.m_pComponentList->Add(c, FALSE);
  }
}

// Nothing changed since the last check: the common case.
void BM_HasUITemplateChangedUnchanged500(benchmark::State& state) {
  CVerraneDoc doc;
  FillDocument(doc);
  doc.m_strSnapshot = CParser().SaveXml(&doc);
  for (auto _ : state) benchmark::DoNotOptimize(doc.HasUITemplateChanged());
}
BENCHMARK(BM_HasUITemplateChangedUnchanged500)->Unit(benchmark::kMillisecond);

// One component moved before every check: the snapshot is renewed each time.
void BM_HasUITemplateChangedMoved500(benchmark::State& state) {
  CVerraneDoc doc;
  FillDocument(doc);
  doc.m_strSnapshot = CParser().SaveXml(&doc);
  CUIComponent* moved = doc.m_pComponentList->GetAt(250);
  for (auto _ : state) {
    moved->x ^= 1;
    benchmark::DoNotOptimize(doc.HasUITemplateChanged());
  }
}
BENCHMARK(BM_HasUITemplateChangedMoved500)->Unit(benchmark::kMillisecond);

std::wstring StoredScreen(bool withIds) {
  CVerraneDoc source;
  FillDocument(source);
  std::wstring text = CParser().SaveXml(&source);
  if (!withIds) text = std::regex_replace(text, std::wregex(L" ID=\"[^\"]*\""), L"");
  return text;
}

void BM_LoadXml500(benchmark::State& state) {
  const std::wstring text = StoredScreen(state.range(0) != 0);
  for (auto _ : state) {
    CVerraneDoc doc;
    doc.OnNewDocument();
    doc.m_nWidth = 720;
    doc.m_nHeight = 1280;
    doc.ReadScreenText(text);
    benchmark::DoNotOptimize(doc.m_pComponentList->GetCount());
  }
}
BENCHMARK(BM_LoadXml500)->ArgName("ids")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The stored screen of 3,000 components, its user script 100 KB of lines.
const std::wstring& StoredScreenWithUserScript() {
  static const std::wstring text = [] {
    std::wstring user;
    while (user.size() < 100000) user += L"var \uAC00 = a[b[0]]; if (x < y && z) go(\"]]>\");\r\n";
    std::wstring xml = benchscreen::StoredScreen(3000);
    CDBManager none;
    RecordWorks(none).BuildScriptSection(xml, 0, 0, 0, user);
    return xml;
  }();
  return text;
}

// A sound screen: one scan, no copy.
void BM_UploadLastLook3000(benchmark::State& state) {
  const std::wstring& text = StoredScreenWithUserScript();
  std::wstring cleaned;
  for (auto _ : state) benchmark::DoNotOptimize(DropNonXmlCharacters(text, &cleaned).size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size() * sizeof(wchar_t)));
}
BENCHMARK(BM_UploadLastLook3000)->Unit(benchmark::kMillisecond);

void BM_ReadStoredUserScript3000(benchmark::State& state) {
  const std::wstring& text = StoredScreenWithUserScript();
  for (auto _ : state) benchmark::DoNotOptimize(RecordWorks::ExtractUserScript(text).size());
}
BENCHMARK(BM_ReadStoredUserScript3000)->Unit(benchmark::kMillisecond);

}  // namespace
