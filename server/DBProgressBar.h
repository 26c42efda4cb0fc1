// The job dialog's progress bar as the dialog keeps it: a range, a position
// and a step; the window only draws it.
#pragma once

#include <algorithm>

struct DBProgressBar {
  int m_nLower = 0;
  int m_nUpper = 100;
  int m_nPos = 0;
  int m_nStep = 10;

  // A reversed range is taken the right way round; the position is kept
  // inside the range.
  void SetRange(int lower, int upper) {
    m_nLower = std::min(lower, upper);
    m_nUpper = std::max(lower, upper);
    SetPos(m_nPos);
  }
  void SetPos(int pos) { m_nPos = std::clamp(pos, m_nLower, m_nUpper); }
  void SetStep(int step) { m_nStep = step; }
  // Moves by one step; past the end the bar starts over from the beginning.
  void StepIt() {
    long long next = static_cast<long long>(m_nPos) + m_nStep;
    if (next > m_nUpper) next = m_nLower;
    if (next < m_nLower) next = m_nLower;
    m_nPos = static_cast<int>(next);
  }
};
