// What an upload of a screen leaves out, and what the user was told of it.
// A screen's text keeps what XML cannot carry until the screen is read
// again from the service, so each of its uploads leaves the same out anew:
// each loss (an owner and a character) is told once per read of the
// screen, the read whose memory this is.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "xml/XmlOwner.h"

class ToldCharacterLosses {
 public:
  // Tells in one message the losses of dropped not told since the screen
  // was read; nothing when every one was told.
  void Tell(const std::vector<XmlOwnedCharacters>& dropped);
  // The screen was read anew: what it holds is told again.
  void Forget() { m_told.clear(); }

 private:
  std::set<std::pair<std::wstring, std::wstring>> m_told;  // owner, character
};

// The bytes an upload of a screen sends: its text in the service's code
// page without what XML cannot carry, which lands in dropped.
std::string ScreenUploadBytes(const std::wstring& xml, std::vector<XmlOwnedCharacters>& dropped);
