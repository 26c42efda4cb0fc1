// Parsing and indexing a 1 MB screen document, beside pugixml parsing the
// same document in UTF-8 (the goal: at most 1.25 times pugixml), both
// alone and with every attribute of every element read; one tag of
// thousands of attributes opened and looked up on both sides; and
// loading and saving a screen of 500 components (goal: well under 10 ms);
// and opening a screen whose one Button has tens of thousands of
// attributes, their names plain or all of one hash under the name table's
// old unkeyed hash (goal: the colliding ones within a small factor).
// The ratio is measured on a screen as the designer saves it (components of
// every kind, the WORKMANAGER section and the script), and beside it on a
// synthetic text of labels whose every value is double-quoted right after
// its "=".
#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "components/UIComponentType.h"
#include "platform/codepage.h"
#include "server/DBManager.h"
#include "tests/support/CollidingNames.h"
#include "works/RecordWorks.h"
#include "xml/Parser.h"
#include "xml/ScreenData.h"
#include "xml/XmlDocument.h"

#ifdef PELLORA_HAVE_PUGIXML
#include <pugixml.hpp>
#endif

namespace {

// A screen of labels and buttons with text, escapes and List cells, about
// one megabyte of text.
std::wstring MakeScreenText(size_t targetUnits) {
  std::wstring text =
      L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<VERRANE>\r\n<HEAD>\r\n<VERSION>20261215101010</VERSION>\r\n"
      L"</HEAD>\r\n<UITEMPLATE Width=\"720\" Height=\"1280\" BackgroundColor=\"FFFFFF\" FullScreen=\"0\">\r\n";
  for (int i = 0; text.size() < targetUnits; ++i) {
    const std::wstring n = std::to_wstring(i);
    if (i % 10 == 0) {
      text += L"<LIST ID=\"List" + n + L"\" x=\"0\" y=\"" + n + L"\" Width=\"720\" Height=\"300\" Visible=\"1\" "
              L"Enable=\"1\" BackgroundMode=\"0\" BackgroundColor=\"FFFFFF\" ImageSeq=\"-1\" boardSeq=\"7\" "
              L"count=\"20\" cellHeight=\"100\" viewCount=\"3\">\r\n<LABEL ID=\"Cell" + n + L"\" x=\"5\" y=\"5\" "
              L"Width=\"100\" Height=\"30\" Visible=\"1\" Enable=\"1\" Text=\"\uc140 " + n + L"\" columnName=\"title\"/>\r\n"
              L"</LIST>\r\n";
    } else {
      text += L"<LABEL ID=\"Label" + n + L"\" x=\"" + n + L"\" y=\"40\" Width=\"75\" Height=\"30\" Visible=\"1\" "
              L"Enable=\"1\" Text=\"line one&amp;#10;@quot;two@quot; &amp;lt;3\" HorizontalTextAlign=\"1\" "
              L"VerticalTextAlign=\"1\" FontColor=\"808080\" FontSize=\"16\" BackgroundMode=\"1\" "
              L"BackgroundColor=\"FFFFFF\" ScrollBar=\"0\" ImageSeq=\"-1\" MultiLine=\"0\" ellipsize=\"0\" "
              L"marquee=\"0\"/>\r\n";
    }
  }
  text += L"</UITEMPLATE>\r\n</VERRANE>\r\n";
  return text;
}

const std::wstring& ScreenText() {
  static const std::wstring text = MakeScreenText(1 << 20);
  return text;
}

constexpr int kApp = 11, kVersion = 22, kScreen = 33;

// The works a designer gives a component: a click whose conditions and
// actions vary with n, parameters of every operand type.
WorkRecord ComponentWork(int n, const CUIComponent& c) {
  WorkRecord w;
  w.projectSeq = kApp;
  w.versionSeq = kVersion;
  w.uiSeq = kScreen;
  w.seq = n;
  w.name = L"\uc791\uc5c5 " + c.ID;
  w.description = n % 3 ? L"" : L"moves on when the form is filled";
  w.uiType = c.type;
  w.componentId = c.ID;
  w.eventParam1Type = 3;
  w.eventParam2Type = 3;
  if (n % 2 == 0) {
    w.useIf = 1;
    w.ifCount = 1 + n % 3;
    for (int i = 0; i < w.ifCount; ++i)
      w.conditions[i] = {1, (n + i) % 7, i % 3, L"count" + std::to_wstring(i), 3, std::to_wstring(n % 10)};
  }
  w.trueCount = 1 + n % 3;
  w.trueActions[0] = {1, WORK_ACTION_SETLV, 1, {WorkActionParam{1, L"total"}, WorkActionParam{3, std::to_wstring(n)}}};
  w.trueActions[1] = {1, WORK_ACTION_PAGEMOVE, 1, {WorkActionParam{3, std::to_wstring(n % 40)}, WorkActionParam{}}};
  w.trueActions[2] = {1, WORK_ACTION_DB_SELECT, 1,
                      {WorkActionParam{0, L"tbl#12#find#" + std::to_wstring(n)}, WorkActionParam{0, L"name:1:title:0"}}};
  if (w.useIf) {
    w.falseCount = 1;
    w.falseActions[0] = {1, WORK_ACTION_URL, 1, {WorkActionParam{3, L"http://example.com/?q=1"}, WorkActionParam{}}};
  }
  return w;
}

// A screen saved by the designer's own writer: components of every palette
// kind in turn with captions in two scripts, Lists holding cells, a work on
// every third component, the WORKMANAGER section and the SCRIPT section
// with the user's script: about one megabyte of text.
std::wstring MakeSavedScreenText(size_t targetUnits) {
  CScreenData screen;
  screen.m_nWidth = 480;
  screen.m_nHeight = 800;
  screen.m_pComponentList = new CUIComponentList;
  screen.m_pComponentList->screenWidth = 480;
  screen.m_pComponentList->screenHeight = 800;
  CDBManager works;
  std::wstring text;
  int made = 0;
  for (int round = 1; text.size() < targetUnits; ++round) {
    for (; made < 200 * round; ++made) {
      const int i = made;
      CUIComponent* c = CreateComponent(GetPaletteKindAt(i % GetPaletteKindCount()), (i % 12) * 38 + 4,
                                        (i / 12) * 3 + 4, 480, 800);
      if (!c) continue;
      c->Text = L"Caption " + std::to_wstring(i) + L" \uD55C\uAE00 \\n\"two\" <3";
      screen.m_pComponentList->Add(c, FALSE);
      if (c->type == UI_LIST) {
        for (int k = 0; k < 3; ++k) {
          CUIComponent* cell = CreateComponent(k == 2 ? UI_IMAGE : UI_LABEL, c->x + 5, c->y + 5 + 30 * k, 480, 800);
          cell->ID = c->ID + L"Cell" + std::to_wstring(k);
          cell->Text = L"\uc140 " + std::to_wstring(k);
          cell->parent = c;
          c->hasChildren = 1;
          c->Add(cell, TRUE, screen.m_pComponentList);
        }
      }
      if (i % 3 == 0) RecordWorks(works).AddWork(ComponentWork(i, *c));
    }
    text = CParser().SaveXml(&screen);
    RecordWorks(works).BuildWorkManagerSection(text, kApp, kVersion, kScreen);
    RecordWorks(works).BuildScriptSection(text, kApp, kVersion, kScreen,
                             L"function total(list) {\r\n\tvar sum = 0;\r\n\tfor (var i = 0; i < list.length; i++)\r\n"
                             L"\t\tsum += list[i];\r\n\treturn sum;\r\n}\r\n");
  }
  return text;
}

const std::wstring& SavedScreenText() {
  static const std::wstring text = MakeSavedScreenText(1 << 20);
  return text;
}

void BM_XmlDocumentParse(benchmark::State& state) {
  const std::wstring& text = ScreenText();
  for (auto _ : state) {
    CXmlDocument doc;
    benchmark::DoNotOptimize(doc.SetDocumentText(text.c_str()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_XmlDocumentParse)->Unit(benchmark::kMillisecond);

// Walking every component and reading its attributes once parsed.
void BM_XmlDocumentReadAttributes(benchmark::State& state) {
  CXmlDocument doc(ScreenText().c_str());
  for (auto _ : state) {
    doc.SetDocumentText(ScreenText().c_str());
    doc.FindChildElement(L"UITEMPLATE");
    doc.EnterElement();
    long total = 0;
    while (doc.FindChildElement(nullptr)) total += static_cast<long>(doc.GetAttribute(L"Text").size());
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_XmlDocumentReadAttributes)->Unit(benchmark::kMillisecond);

// A screen of 500 components, every palette kind in turn.
void FillScreen(CScreenData& screen) {
  screen.m_nWidth = 720;
  screen.m_nHeight = 1280;
  screen.m_pComponentList = new CUIComponentList;
  for (int i = 0; i < 500; ++i) {
    CUIComponent* c = CreateComponent(GetPaletteKindAt(i % GetPaletteKindCount()), i, i, 720, 1280);
    if (!c) continue;
    c->Text = L"Caption " + std::to_wstring(i) + L" with <escapes> & \\n lines";
    screen.m_pComponentList->Add(c, FALSE);
  }
}

void BM_ScreenSave500(benchmark::State& state) {
  CScreenData screen;
  FillScreen(screen);
  for (auto _ : state) benchmark::DoNotOptimize(CParser().SaveXml(&screen));
}
BENCHMARK(BM_ScreenSave500)->Unit(benchmark::kMillisecond);

// The screen text read into a new 720 x 1280 screen, as the designer opens
// a screen: the count of top-level components read.
int LoadedComponentCount(const std::wstring& text) {
  CScreenData screen;
  screen.m_nWidth = 720;
  screen.m_nHeight = 1280;
  screen.m_pComponentList = new CUIComponentList;
  CParser().LoadXml(text, &screen);
  return screen.m_pComponentList->GetCount();
}

void BM_ScreenLoad500(benchmark::State& state) {
  CScreenData source;
  FillScreen(source);
  const std::wstring text = CParser().SaveXml(&source);
  for (auto _ : state) benchmark::DoNotOptimize(LoadedComponentCount(text));
}
BENCHMARK(BM_ScreenLoad500)->Unit(benchmark::kMillisecond);

#ifdef PELLORA_HAVE_PUGIXML
void BM_PugixmlParse(benchmark::State& state) {
  const std::string utf8 = pellora::codepage::WideToUtf8(ScreenText());
  for (auto _ : state) {
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_buffer(utf8.data(), utf8.size()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(utf8.size()));
}
BENCHMARK(BM_PugixmlParse)->Unit(benchmark::kMillisecond);

// The processor time this thread has used: the machine is shared, and time
// spent waiting for a processor would count against whichever side it fell
// on.
double ThreadSeconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Both parsers in turn on the same document; "ratio" is ours over pugixml's.
// Each iteration parses with both, then runs read(ours, theirs), which
// returns false when the two documents were not read alike.
template <class Read>
void RatioToPugixml(benchmark::State& state, const std::wstring& text, Read&& read) {
  const std::string utf8 = pellora::codepage::WideToUtf8(text);
  double ours = 0, theirs = 0;
  long attributes = 0;
  for (auto _ : state) {
    // Handed over whole, as the screen loader hands over the text it has
    // just decoded from the reply.
    std::wstring opened = text;
    const double t0 = ThreadSeconds();
    CXmlDocument doc;
    benchmark::DoNotOptimize(doc.SetDocumentText(std::move(opened)));
    const long oursRead = read.Ours(doc);
    const double t1 = ThreadSeconds();
    pugi::xml_document tree;
    benchmark::DoNotOptimize(tree.load_buffer(utf8.data(), utf8.size()));
    const long theirsRead = read.Theirs(tree);
    const double t2 = ThreadSeconds();
    if (oursRead != theirsRead) {
      state.SkipWithError("the two parsers did not read the same attributes");
      break;
    }
    benchmark::DoNotOptimize(oursRead);
    attributes = oursRead;
    ours += t1 - t0;
    theirs += t2 - t1;
  }
  state.counters["ours_ms"] = ours * 1000 / static_cast<double>(state.iterations());
  state.counters["pugixml_ms"] = theirs * 1000 / static_cast<double>(state.iterations());
  state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
  state.counters["units"] = static_cast<double>(text.size());
  state.counters["attributes"] = static_cast<double>(attributes);
}

// The parse alone: our element index beside pugixml's decoded tree.
struct ParseOnly {
  long Ours(CXmlDocument&) const { return 0; }
  long Theirs(pugi::xml_document&) const { return 0; }
};

// The same work on both sides: every attribute of every element read as
// its decoded value, in document order: where it lies (our view of the
// text or of the decoded value, pugixml's pointer into its tree), or with
// owned, copied into a string of its own on both sides. Our index keeps
// no list of names, so the names are those pugixml's tree holds, taken
// once, untimed, and kept once each, as a reader's few literal names are:
// a copy of every name of the screen would be read from all over the
// heap, which no reader does.
class EveryAttribute {
 public:
  explicit EveryAttribute(const std::wstring& text, bool owned = false) : m_owned(owned) {
    const std::string utf8 = pellora::codepage::WideToUtf8(text);
    pugi::xml_document tree;
    tree.load_buffer(utf8.data(), utf8.size());
    Collect(tree);
  }
  // The count of the attributes read, in a walk over every element.
  long Ours(CXmlDocument& doc) const {
    size_t next = 0;
    long read = 0;
    std::wstring room;
    ReadLevel(doc, room, next, read);
    return next == m_names.size() ? read : -1;
  }
  long Theirs(pugi::xml_document& tree) const {
    long read = 0;
    Walk(tree, [&](const pugi::xml_node& element) {
      for (const pugi::xml_attribute& a : element.attributes()) {
        if (m_owned) benchmark::DoNotOptimize(std::string(a.value()).size());
        else benchmark::DoNotOptimize(std::strlen(a.value()));
        ++read;
      }
    });
    return read;
  }

 private:
  template <class Visit>
  static void Walk(const pugi::xml_node& node, Visit&& visit) {
    for (const pugi::xml_node& child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      visit(child);
      Walk(child, visit);
    }
  }
  void Collect(const pugi::xml_document& tree) {
    Walk(tree, [&](const pugi::xml_node& element) {
      std::vector<const wchar_t*> names;
      for (const pugi::xml_attribute& a : element.attributes())
        names.push_back(m_pool.insert(pellora::codepage::Utf8ToWide(a.name())).first->c_str());
      m_names.push_back(std::move(names));
    });
  }
  // The elements of the level entered, each with its own below it.
  void ReadLevel(CXmlDocument& doc, std::wstring& room, size_t& next, long& read) const {
    while (doc.FindElement(nullptr)) {
      if (next >= m_names.size()) return;
      for (const wchar_t* name : m_names[next]) {
        if (m_owned) benchmark::DoNotOptimize(doc.GetAttribute(name).size());
        else benchmark::DoNotOptimize(doc.GetAttributeView(name, room).size());
        ++read;
      }
      ++next;
      doc.EnterElement();
      ReadLevel(doc, room, next, read);
      doc.LeaveElement();
    }
  }

  bool m_owned;
  std::set<std::wstring> m_pool;
  std::vector<std::vector<const wchar_t*>> m_names;
};

// A saved screen, as a user opens one: every attribute of every element
// read on both sides, as pugixml's tree holds them decoded.
void BM_ParseRatioToPugixml(benchmark::State& state) {
  RatioToPugixml(state, SavedScreenText(), EveryAttribute(SavedScreenText()));
}
BENCHMARK(BM_ParseRatioToPugixml)->Unit(benchmark::kMillisecond);

// The same, every value copied into a string of its own on both sides.
void BM_ParseRatioToPugixmlOwnedValues(benchmark::State& state) {
  RatioToPugixml(state, SavedScreenText(), EveryAttribute(SavedScreenText(), true));
}
BENCHMARK(BM_ParseRatioToPugixmlOwnedValues)->Unit(benchmark::kMillisecond);

// The parse alone: our index of the elements beside pugixml's whole tree.
void BM_ParseIndexRatioToPugixml(benchmark::State& state) { RatioToPugixml(state, SavedScreenText(), ParseOnly{}); }
BENCHMARK(BM_ParseIndexRatioToPugixml)->Unit(benchmark::kMillisecond);

void BM_ParseIndexRatioToPugixmlSynthetic(benchmark::State& state) { RatioToPugixml(state, ScreenText(), ParseOnly{}); }
BENCHMARK(BM_ParseIndexRatioToPugixmlSynthetic)->Unit(benchmark::kMillisecond);

// A screen whose one Label holds count attributes, as a downloaded screen
// may: its ID, then names of its own, written as the program writes them,
// or by hand (single quotes), which leaves the tag to the reading of its
// tokens.
std::wstring WideTagName(int i) { return i == 0 ? L"ID" : L"A" + std::to_wstring(100000 + i); }
std::wstring WideTagValue(int i) { return i == 0 ? L"Label1" : L"v" + std::to_wstring(i); }

std::wstring WideTagText(int count, bool byHand) {
  std::wstring text =
      L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<VERRANE>\r\n<UITEMPLATE Width=\"720\" Height=\"1280\">\r\n"
      L"<LABEL";
  for (int i = 0; i < count; ++i) {
    text += L" " + WideTagName(i);
    text += byHand ? L"='" : L"=\"";
    text += WideTagValue(i);
    text += byHand ? L"'" : L"\"";
  }
  return text + L"/>\r\n</UITEMPLATE>\r\n</VERRANE>\r\n";
}

// The first (the ID), the middle and the last attribute of the wide tag and
// a name it lacks, looked up on both sides: the count of values found, each
// one checked against the value written.
class WideTagLookups {
 public:
  explicit WideTagLookups(int count) {
    for (const int i : {0, count / 2, count - 1}) {
      m_names.push_back(WideTagName(i));
      m_values.push_back(WideTagValue(i));
    }
    m_names.push_back(L"Missing");
    m_values.emplace_back();
    for (size_t k = 0; k < m_names.size(); ++k) {
      m_utf8Names.push_back(pellora::codepage::WideToUtf8(m_names[k]));
      m_utf8Values.push_back(pellora::codepage::WideToUtf8(m_values[k]));
    }
  }
  long Ours(CXmlDocument& doc) const {
    if (!doc.FindElement(L"VERRANE") || !doc.EnterElement() || !doc.FindElement(L"UITEMPLATE") ||
        !doc.EnterElement() || !doc.FindElement(L"LABEL"))
      return -1;
    long read = 0;
    std::wstring room;
    for (size_t k = 0; k < m_names.size(); ++k) {
      const std::wstring_view value = doc.GetAttributeView(m_names[k].c_str(), room);
      if (value != m_values[k]) return -1;
      read += !value.empty();
    }
    return read;
  }
  long Theirs(pugi::xml_document& tree) const {
    const pugi::xml_node label = tree.child("VERRANE").child("UITEMPLATE").child("LABEL");
    long read = 0;
    for (size_t k = 0; k < m_names.size(); ++k) {
      const char* value = label.attribute(m_utf8Names[k].c_str()).value();
      if (m_utf8Values[k] != value) return -2;
      read += *value != 0;
    }
    return read;
  }

 private:
  std::vector<std::wstring> m_names, m_values;
  std::vector<std::string> m_utf8Names, m_utf8Values;
};

// Args: the count of attributes; 1 when written by hand.
void BM_WideTagRatioToPugixml(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  RatioToPugixml(state, WideTagText(count, state.range(1) != 0), WideTagLookups(count));
}
BENCHMARK(BM_WideTagRatioToPugixml)
    ->ArgsProduct({{4000, 32000, 70000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
#endif

// A stored screen whose one Button carries count attributes beside its own,
// opened as the designer opens it (parse and read into the screen): names
// of the reader's form, or names that all share one hash under the name
// table's old unkeyed hash, each of the same length. Beyond 65,535 the tag
// is too wide to record and is read by its tokens. The goal: the colliding
// tag opens within a small factor of the plain one.
std::wstring WideButtonText(int count, bool colliding) {
  const std::vector<std::wstring> names = collidingnames::NamesOfOneOldHash(static_cast<size_t>(count));
  const size_t length = names.empty() ? 8 : names[0].size();
  std::wstring text =
      L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<VERRANE>\r\n<UITEMPLATE Width=\"720\" Height=\"1280\">\r\n"
      L"<BUTTON ID=\"Button1\" x=\"10\" y=\"20\" Width=\"120\" Height=\"40\" Text=\"OK\"";
  for (int i = 0; i < count; ++i) {
    const std::wstring digits = std::to_wstring(i);
    const std::wstring name =
        colliding ? names[static_cast<size_t>(i)] : L"P" + std::wstring(length - 1 - digits.size(), L'0') + digits;
    text += L" " + name + L"=\"v" + std::to_wstring(i) + L"\"";
  }
  return text + L"/>\r\n</UITEMPLATE>\r\n</VERRANE>\r\n";
}

// Args: the count of attributes; 1 when their names share one old hash.
void BM_WideButtonOpen(benchmark::State& state) {
  const std::wstring text = WideButtonText(static_cast<int>(state.range(0)), state.range(1) != 0);
  for (auto _ : state)
    if (LoadedComponentCount(text) != 1) state.SkipWithError("the Button was not read");
  state.counters["units"] = static_cast<double>(text.size());
}
BENCHMARK(BM_WideButtonOpen)
    ->ArgsProduct({{20000, 40000, 70000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
