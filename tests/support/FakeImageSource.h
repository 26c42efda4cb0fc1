// An image list a test fills, installed as the components' image source for
// its lifetime, holding the list of one app.
#pragma once

#include <map>
#include <vector>

#include "components/ComponentImageSource.h"

// The app of the screens the tests make, whose image list the fake holds.
constexpr int kTestApp = 7;

class FakeImageSource : public ComponentImageSource {
 public:
  FakeImageSource();
  ~FakeImageSource() override;
  bool HasImageList(int projectSeq) const override { return loaded && projectSeq == app; }
  std::optional<std::span<const unsigned char>> FindImageData(int seq) const override;

  bool loaded = true;
  int app = kTestApp;  // whose list is held
  std::map<int, std::vector<unsigned char>> images;
};
