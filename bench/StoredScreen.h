// A stored screen of many components as the designer saves it, for the
// benchmarks that open or edit a large screen: a phone screen (480 x 800)
// of eight kinds of components in rows of twelve, their captions in two
// scripts, a click work on every tenth component, the works and script
// sections included. The rows are spaced so that any count fills the same
// screen (3,000: about eight components under each point).
// Header only: for programs that link the document.
#pragma once

#include <algorithm>
#include <string>

#include "components/ComponentFactory.h"
#include "components/UIComponentList.h"
#include "components/UIComponentType.h"
#include "document/VerraneDoc.h"
#include "server/DBManager.h"
#include "works/RecordWorks.h"
#include "works/ScreenWorksSave.h"
#include "xml/Parser.h"

namespace benchscreen {

// The screen's identity on the service.
constexpr int kApp = 11, kVersion = 22, kScreen = 33;

// A click work of the component of that ID.
inline WorkRecord ClickWork(int seq, const std::wstring& componentId) {
  WorkRecord w;
  w.projectSeq = kApp;
  w.versionSeq = kVersion;
  w.uiSeq = kScreen;
  w.seq = seq;
  w.name = L"click " + std::to_wstring(seq);
  w.uiType = UI_BUTTON;
  w.componentId = componentId;
  w.trueCount = 1;
  w.trueActions[0] = {1, 7, 1, {WorkActionParam{0, L"total"}, WorkActionParam{3, L"12"}}};
  return w;
}

// The text of the stored screen of that many components.
inline std::wstring StoredScreen(int components) {
  CVerraneDoc source;
  source.OnNewDocument();
  source.m_nWidth = 480;
  source.m_nHeight = 800;
  source.m_pComponentList->screenWidth = 480;
  source.m_pComponentList->screenHeight = 800;
  CDBManager works;
  const int kinds[] = {UI_BUTTON, UI_LABEL, UI_IMAGE, UI_TEXTBOX, UI_CHECKBOX, UI_RADIO, UI_SELECTBOX, UI_SHADOWLABEL};
  const int rowPitch = components > 0 ? std::max(1, 9000 / components) : 1;
  for (int i = 0; i < components; ++i) {
    CUIComponent* c = CreateComponent(kinds[i % 8], (i % 12) * 38 + 4, (i / 12) * rowPitch + 4, 480, 762);
    c->width = 60;
    c->height = 24;
    c->Text = L"Caption " + std::to_wstring(i) + L" \uD55C\uAE00";
    source.m_pComponentList->Add(c, FALSE);
    if (i % 10 == 0) RecordWorks(works).AddWork(ClickWork(i, c->ID));
  }
  std::wstring xml = CParser().SaveXml(&source);
  RecordWorks(works).BuildWorkManagerSection(xml, kApp, kVersion, kScreen);
  RecordWorks(works).BuildScriptSection(xml, kApp, kVersion, kScreen, L"function user() {}\r\n");
  return xml;
}

}  // namespace benchscreen
