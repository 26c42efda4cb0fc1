// Where components find the pictures their image seqs name: the image list
// of the server record, which implements this and installs itself.
#pragma once

#include <optional>
#include <span>

class ComponentImageSource {
 public:
  virtual ~ComponentImageSource() = default;
  // False while no image list is held (not loaded yet, or its load failed).
  virtual bool HasImageList() const = 0;
  // The file bytes of the first image whose seq is this one; nothing when
  // the list has none. The bytes stay valid until the list changes.
  virtual std::optional<std::span<const unsigned char>> FindImageData(int seq) const = 0;
};

// The installed source (null: none). Not owned.
void SetComponentImageSource(ComponentImageSource* source);
ComponentImageSource* GetComponentImageSource();
