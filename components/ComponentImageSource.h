// Where components find the pictures their image seqs name: the image list
// of the server record, which implements this and installs itself. The list
// belongs to one app; a screen asks for its own app's.
#pragma once

#include <optional>
#include <span>

class ComponentImageSource {
 public:
  virtual ~ComponentImageSource() = default;
  // True while the image list of that app is held; false while none is
  // (not loaded yet, or its load failed) or another app's is.
  virtual bool HasImageList(int projectSeq) const = 0;
  // The file bytes of the first image whose seq is this one; nothing when
  // the list has none. The bytes stay valid until the list changes.
  virtual std::optional<std::span<const unsigned char>> FindImageData(int seq) const = 0;
};

// The installed source (null: none). Not owned.
void SetComponentImageSource(ComponentImageSource* source);
ComponentImageSource* GetComponentImageSource();
