/*
 * Counts the pixels of one row that match the line colour; the row counts as dashed when matches
 * and misses each exceed a fifth.
 */
#include "tests/components/dash_support.h"

bool IsDashedRow(const pellora::gfx::Surface& surface, pellora::gfx::Color line, int y, int x0, int x1) {
  int on = 0, off = 0;
  for (int x = x0; x < x1; ++x) (surface.GetPixel(x, y) == line ? on : off)++;
  const int fifth = (x1 - x0) / 5;
  return on > fifth && off > fifth;
}
