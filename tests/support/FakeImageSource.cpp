/*
 * Installs itself as the components' image source while alive and serves the bytes in images by
 * sequence number.
 */
#include "tests/support/FakeImageSource.h"

FakeImageSource::FakeImageSource() { SetComponentImageSource(this); }

FakeImageSource::~FakeImageSource() { SetComponentImageSource(nullptr); }

std::optional<std::span<const unsigned char>> FakeImageSource::FindImageData(int seq) const {
  auto it = images.find(seq);
  if (it == images.end()) return std::nullopt;
  // The span points into the map's vector and is valid only while that entry is unchanged.
  return std::span<const unsigned char>(it->second);
}
