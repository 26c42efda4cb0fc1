// What an upload of a screen leaves out, and what the user was told of it.
// A screen's text keeps what XML cannot carry until the screen is read
// again from the service, so each of its uploads leaves the same out anew:
// each loss (an owner and a character) is told once per read of the
// screen, the read whose memory this is.
#pragma once

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "xml/XmlOwner.h"

// A screen in one resolution: app, version, screen and resolution.
using ScreenReadKey = std::array<int, 4>;

class ToldCharacterLosses {
 public:
  ToldCharacterLosses() = default;
  ToldCharacterLosses(const ToldCharacterLosses&) = delete;
  ToldCharacterLosses& operator=(const ToldCharacterLosses&) = delete;
  ~ToldCharacterLosses();

  // Tells in one message the losses of dropped not told since the screen
  // was read; nothing when every one was told.
  void Tell(const std::vector<XmlOwnedCharacters>& dropped);
  // The open screen was read anew: what it holds is told again, by every
  // upload of that screen until it closes or is read again.
  void BeginRead(const ScreenReadKey& screen);

 private:
  void LeaveOpenReads();

  std::set<std::pair<std::wstring, std::wstring>> m_told;  // owner, character
  ScreenReadKey m_screen{};
  bool m_open = false;
};

// Tells what an upload of the screen left out: through the memory of its
// read while the screen is open (whichever editor uploads it), else all of
// it, as the upload read the screen alone.
void TellUploadLosses(const ScreenReadKey& screen, const std::vector<XmlOwnedCharacters>& dropped);

// The bytes an upload of a screen sends: its text in the service's code
// page without what XML cannot carry, which lands in dropped.
std::string ScreenUploadBytes(const std::wstring& xml, std::vector<XmlOwnedCharacters>& dropped);
