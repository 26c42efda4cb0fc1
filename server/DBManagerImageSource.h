// The record's image list as the components' source of pictures: a
// component's image seq is the resource number that screens store.
#pragma once

#include "components/ComponentImageSource.h"

class CDBManager;

class DBManagerImageSource : public ComponentImageSource {
 public:
  explicit DBManagerImageSource(CDBManager& record) : m_record(record) {}
  // True once an image listing of that app succeeded, until another app's
  // is asked for or the user signs out.
  bool HasImageList(int projectSeq) const override;
  // The bytes of the first image with that resource number; an image whose
  // download failed gives no bytes.
  std::optional<std::span<const unsigned char>> FindImageData(int seq) const override;

 private:
  CDBManager& m_record;
};
