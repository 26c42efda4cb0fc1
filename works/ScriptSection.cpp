// The SCRIPT section: the system script generated from the screen's works,
// then the user's own script, in one CDATA block. Found and cut by literal
// search; nothing in it is escaped.
#include "platform/text/TextFunctions.h"
#include "server/DBManager.h"
#include "works/RecordWorks.h"
#include "works/WorkText.h"

namespace {

const std::wstring kScriptStart = L"<SCRIPT>";
const std::wstring kScriptEnd = L"</SCRIPT>\r\n";
const std::wstring kCDataStart = L"<![CDATA[\r\n";  // 11 characters
const std::wstring kUserMarker = L"//USER_SCRIPT\r\n";  // 15 characters
const std::wstring kBodyMarker = L"#SCRIPT_BODY#\r\n";

}  // namespace

bool RecordWorks::BuildScriptSection(std::wstring& xml, int projectSeq, int versionSeq, int uiSeq,
                                    const std::wstring& userScript) {
  size_t from = 0, to = 0;
  if (!works::FindSectionPlace(xml, kScriptStart, kScriptEnd, &from, &to)) return false;
  // Built in the record's own buffer, whose room stays from save to save,
  // and put in place of the old section within the document's own room.
  // The old section's size is a fair guess of the new one's, so a first
  // save that replaces one grows the buffer once, not step by step.
  // Blocks are appended in the order they would take in front of the body
  // marker; the marker itself is never placed among the user's texts.
  std::wstring& body = m_sectionText;
  body.clear();
  body.reserve(to - from);
  body += L"<SCRIPT>\r\n";
  body += kCDataStart;
  for (const WorkRecord& w : m_works)
    if (w.projectSeq == projectSeq && w.versionSeq == versionSeq && w.uiSeq == uiSeq && w.seq != -1)
      BuildWorkFunction(body, w);
  BuildComponentResultHandlers(body, projectSeq, versionSeq, uiSeq);
  BuildApiResultHandler(body, projectSeq, versionSeq, uiSeq);
  // A user script keeps losing the body marker's text, as stored screens
  // have always had it.
  if (!userScript.empty()) {
    body += kUserMarker;
    body += ReplaceIfPresent(userScript, kBodyMarker, L"");
  }
  body += L"]]>\r\n</SCRIPT>\r\n";
  xml.replace(from, to - from, body);
  return true;
}

std::wstring RecordWorks::ExtractUserScript(const std::wstring& xml) {
  const size_t data = xml.find(kCDataStart);
  if (data == std::wstring::npos) return {};
  const size_t user = xml.find(kUserMarker, data + kCDataStart.size());
  if (user == std::wstring::npos) return {};
  const size_t from = user + kUserMarker.size();
  // A "]]>" the script holds is stored split across two CDATA sections
  // ("]]]]><![CDATA[>"); the user's text runs on past such a split.
  size_t end = xml.find(L"]]>", from);
  while (end != std::wstring::npos && xml.compare(end + 3, 9, L"<![CDATA[") == 0) end = xml.find(L"]]>", end + 12);
  if (end == std::wstring::npos) return {};
  return xml.substr(from, end - from);
}

std::wstring RecordWorks::ExtractSystemScript(const std::wstring& xml) {
  const size_t data = xml.find(kCDataStart);
  if (data == std::wstring::npos) return {};
  const size_t from = data + kCDataStart.size();
  size_t end = xml.find(L"//USER_SCRIPT", from);
  if (end == std::wstring::npos) end = xml.find(L"]]>", from);
  if (end == std::wstring::npos) return {};
  return xml.substr(from, end - from);
}

std::wstring RecordWorks::ReplaceUserScript(const std::wstring& xml, const std::wstring& systemScript,
                                           const std::wstring& userScript) {
  const size_t start = xml.find(kScriptStart);
  if (start != std::wstring::npos) {
    const size_t data = xml.find(kCDataStart, start);
    if (data == std::wstring::npos) return {};
    const size_t end = xml.find(L"]]>\r\n", data + kCDataStart.size());
    if (end == std::wstring::npos) return {};
    std::wstring result = works::Left(xml, data + kCDataStart.size()) + systemScript;
    if (!userScript.empty()) result += kUserMarker + userScript;
    return result + xml.substr(end);
  }
  const size_t headEnd = xml.find(L"</HEAD>");
  if (headEnd == std::wstring::npos) return {};
  return works::Left(xml, headEnd + 7) + L"\r\n<SCRIPT>\r\n" + kCDataStart + kUserMarker + userScript +
         L"\r\n]]>\r\n</SCRIPT>" + works::From(xml, headEnd + 7);
}

void RecordWorks::InsertScriptText(std::wstring& target, const std::wstring& anchor, const std::wstring& marker,
                                  const std::wstring& text) {
  const size_t at = anchor.empty() ? std::wstring::npos : target.find(anchor);
  size_t place = target.find(marker, at == std::wstring::npos ? 0 : at);
  if (place == std::wstring::npos) place = 0;  // no marker: in front of everything
  target.insert(place, text);
}

void RecordWorks::IndentText(std::wstring& text, const std::wstring& lineEnd, int depth) {
  for (int i = 0; i < depth; ++i) {
    text.insert(0, 1, L'\t');
    if (!lineEnd.empty() && text.find(lineEnd) != std::wstring::npos)
      text = ReplaceIfPresent(text, lineEnd, lineEnd + L"\t");
  }
}
