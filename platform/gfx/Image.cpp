/*
 * Turns picture bytes into premultiplied ARGB32 Cairo surfaces, and builds filled and colour-keyed
 * pictures. FromMemory runs CheckImageHeader first and only then feeds a gdk-pixbuf loader,
 * trimming a GIF to its first frame and appending the format's end marker. While that loader
 * decodes, a size-prepared callback compares the size it announces with the header's.
 * SurfaceFromPixbuf then converts the decoded rows. Each Image owns its surface, destroys it in
 * its destructor, and takes a serial from one process-wide atomic counter.
 */
#include "platform/gfx/Image.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "platform/gfx/ImageHeader.h"
#include "platform/gfx/PixelAccess.h"

namespace pellora::gfx {
namespace {

// Relaxed ordering is enough because only the uniqueness of each returned value matters, and
// fetch_add gives that. The counter starts at 1, so no picture gets serial 0.
std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

// The decoder tells the size it is about to decode; anything else than what
// the header said, or too large, stops the picture from being used.
struct SizeCheck {
  // Copied from the checked header, so the decoder must announce exactly the size the header
  // claimed.
  int expectedWidth;
  int expectedHeight;
  bool refused = false;
};

// data is the SizeCheck on FromMemory's stack, connected before the write and close calls that
// decode.
void OnSizePrepared(GdkPixbufLoader* loader, int width, int height, gpointer data) {
  auto* check = static_cast<SizeCheck*>(data);
  if (!ImageSizeAllowed(width, height) || width != check->expectedWidth || height != check->expectedHeight) {
    check->refused = true;
    // Make whatever is still decoded tiny.
    gdk_pixbuf_loader_set_size(loader, 1, 1);
  }
}

// What ends a picture of the format: the GIF trailer, the JPEG end of image.
std::span<const unsigned char> EndMarker(ImageFormat format) {
  // Static storage keeps the returned span valid after the function returns.
  static const unsigned char kGifTrailer[] = {0x3B};
  static const unsigned char kJpegEnd[] = {0xFF, 0xD9};
  if (format == ImageFormat::Gif) return kGifTrailer;
  if (format == ImageFormat::Jpeg) return kJpegEnd;
  // PNG and BMP get an empty span, so FromMemory hands them to the loader unchanged.
  return {};
}

// Rows of RGB(A) bytes to premultiplied native-endian ARGB32.
cairo_surface_t* SurfaceFromPixbuf(GdkPixbuf* pixbuf) {
  int w = gdk_pixbuf_get_width(pixbuf), h = gdk_pixbuf_get_height(pixbuf);
  int channels = gdk_pixbuf_get_n_channels(pixbuf);
  bool hasAlpha = gdk_pixbuf_get_has_alpha(pixbuf);
  // The loop below reads 8-bit samples and at least three channels, so any other layout yields
  // null, which FromMemory reports as GenericError.
  if (gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || channels < 3) return nullptr;
  int srcStride = gdk_pixbuf_get_rowstride(pixbuf);
  const guchar* src = gdk_pixbuf_read_pixels(pixbuf);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  // Flush before writing into the data directly; mark_dirty after the loop tells Cairo the pixels
  // changed.
  cairo_surface_flush(surface);
  unsigned char* dst = cairo_image_surface_get_data(surface);
  int dstStride = cairo_image_surface_get_stride(surface);
  for (int row = 0; row < h; ++row) {
    const guchar* s = src + static_cast<size_t>(row) * srcStride;
    auto* d = reinterpret_cast<std::uint32_t*>(dst + static_cast<size_t>(row) * dstStride);
    for (int col = 0; col < w; ++col, s += channels) {
      unsigned a = hasAlpha ? s[3] : 255;
      // Truncating premultiplication: red 200 at alpha 128 gives 200*128/255 = 100, so a pure-red
      // pixel becomes 0x80640000.
      unsigned r = s[0] * a / 255, g = s[1] * a / 255, b = s[2] * a / 255;
      d[col] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace

// Takes ownership of surface. The size is read once here, so later code never queries the surface
// for it.
Image::Image(cairo_surface_t* surface)
    : m_surface(surface),
      m_width(cairo_image_surface_get_width(surface)),
      m_height(cairo_image_surface_get_height(surface)),
      m_serial(NextSerial()) {}

Image::~Image() { cairo_surface_destroy(m_surface); }

std::unique_ptr<Image> Image::FromMemory(std::span<const unsigned char> bytes, Status* status) {
  Status dummy;
  // The dummy lets callers pass a null status and still share one code path.
  Status& result = status ? *status : dummy;
  ImageHeader header;
  if (Status checked = CheckImageHeader(bytes, header); checked != Status::Ok) {
    result = checked;
    return nullptr;
  }
  GError* error = nullptr;
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(ImageFormatLoaderName(header.format), &error);
  if (!loader) {
    if (error) g_error_free(error);
    result = Status::UnknownImageFormat;
    return nullptr;
  }
  SizeCheck check{header.width, header.height};
  g_signal_connect(loader, "size-prepared", G_CALLBACK(OnSizePrepared), &check);
  // Of a GIF only the first frame is shown, so only it is decoded. The
  // decoder meets the picture's end marker in the same write, whatever
  // follows the frame or wherever the file is cut: given a cut
  // arithmetic-coded JPEG alone, it waited for the rest for ever.
  const std::span<const unsigned char> shown = header.firstFrameEnd ? bytes.first(header.firstFrameEnd) : bytes;
  const std::span<const unsigned char> end = EndMarker(header.format);
  std::vector<unsigned char> whole;
  // The copy is made only for GIF and JPEG; for the other formats decoded aliases shown and
  // nothing is copied.
  if (!end.empty()) {
    whole.reserve(shown.size() + end.size());
    whole.assign(shown.begin(), shown.end());
    whole.insert(whole.end(), end.begin(), end.end());
  }
  const std::span<const unsigned char> decoded = end.empty() ? shown : std::span<const unsigned char>(whole);
  // The loader's error messages are dropped. Only the boolean results of write and close decide
  // the outcome.
  bool ok = gdk_pixbuf_loader_write(loader, decoded.data(), decoded.size(), &error);
  if (error) {
    g_error_free(error);
    error = nullptr;
  }
  bool closed = gdk_pixbuf_loader_close(loader, &error);
  if (error) g_error_free(error);
  GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
  cairo_surface_t* surface = nullptr;
  // A refusal wins over a successful decode, because the callback merely shrank the output to 1x1
  // and did not stop it.
  if (ok && closed && pixbuf && !check.refused) surface = SurfaceFromPixbuf(pixbuf);
  g_object_unref(loader);
  if (!surface) {
    // A size-callback refusal is reported as ImageTooLarge. Every other failure is GenericError,
    // including a pixbuf that SurfaceFromPixbuf declined.
    result = check.refused ? Status::ImageTooLarge : Status::GenericError;
    return nullptr;
  }
  result = Status::Ok;
  return std::unique_ptr<Image>(new Image(surface));
}

std::unique_ptr<Image> Image::Filled(int width, int height, Color color) {
  if (!ImageSizeAllowed(width, height)) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_t* cr = cairo_create(surface);
  // SOURCE writes the colour itself, and Cairo premultiplies it, rather than blending it over the
  // new surface's contents.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, color.R() / 255.0, color.G() / 255.0, color.B() / 255.0, color.A() / 255.0);
  cairo_paint(cr);
  cairo_destroy(cr);
  return std::unique_ptr<Image>(new Image(surface));
}

std::unique_ptr<Image> Image::WithColorKey(Color key) const {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  // Flushing makes any pending drawing on the source reach its data before it is read.
  cairo_surface_flush(m_surface);
  cairo_surface_flush(surface);
  const unsigned char* src = cairo_image_surface_get_data(m_surface);
  unsigned char* dst = cairo_image_surface_get_data(surface);
  int srcStride = cairo_image_surface_get_stride(m_surface), dstStride = cairo_image_surface_get_stride(surface);
  // The key's alpha is dropped: key 0x12345678 gives 0x345678, so 0xFF345678 becomes 0 while
  // 0x80345678 is kept.
  const std::uint32_t keyRgb = key.argb & 0x00FFFFFF;
  for (int row = 0; row < m_height; ++row) {
    auto* s = reinterpret_cast<const std::uint32_t*>(src + static_cast<size_t>(row) * srcStride);
    auto* d = reinterpret_cast<std::uint32_t*>(dst + static_cast<size_t>(row) * dstStride);
    for (int col = 0; col < m_width; ++col) {
      // Only opaque pixels can match: premultiplied values equal the colour there.
      bool match = (s[col] >> 24) == 0xFF && (s[col] & 0x00FFFFFF) == keyRgb;
      // 0 is transparent black, which is the only premultiplied value with zero alpha.
      d[col] = match ? 0 : s[col];
    }
  }
  cairo_surface_mark_dirty(surface);
  return std::unique_ptr<Image>(new Image(surface));
}

Color Image::GetPixel(int x, int y) const { return ReadPixel(m_surface, x, y); }

}  // namespace pellora::gfx
