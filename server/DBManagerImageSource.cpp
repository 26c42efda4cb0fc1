/*
 * Answers the components' image queries from the CDBManager record's loaded image list, copying no
 * bytes.
 */
#include "server/DBManagerImageSource.h"

#include "server/DBManager.h"

bool DBManagerImageSource::HasImageList(int projectSeq) const {
  return m_record.m_bImageListLoaded && m_record.m_nImageListProjectSeq == projectSeq;
}

// The span points into the record's own bytes.
std::optional<std::span<const unsigned char>> DBManagerImageSource::FindImageData(int seq) const {
  const DBResourceImageInfo* image = m_record.FindImageByNumber(seq);
  if (!image) return std::nullopt;
  return std::span<const unsigned char>(image->bytes.data(), image->bytes.size());
}
