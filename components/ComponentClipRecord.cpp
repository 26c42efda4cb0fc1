/*
 * Turns one component into a flat little-endian byte record and reads such a record back into a
 * new component. A record holds a parent link, the kind, the base members in VisitBase order and
 * then the class's own members from VisitClass. Writer and Reader go through these same two
 * functions, so both sides use one field order. Text is stored as a 32-bit count of UTF-16 units
 * followed by the units. A font takes a fixed block ending in a 32-unit face name. Writer gathers
 * bytes in a 512-byte buffer before they reach the output vector; Reader stops at its first
 * failure and keeps that message.
 */
#include "components/ComponentClipRecord.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>
#include <type_traits>

#include "components/ComponentClasses.h"
#include "components/ComponentFactory.h"

namespace {

// The face name always takes 32 UTF-16 units (64 bytes), however short the name is.
constexpr int kFaceUnits = 32;
constexpr char32_t kReplacement = 0xFFFD;

// The members of a component and its class in record order, handed to a
// writer or a reader (C is const for the writer).
template <class C, class F>
void VisitBase(C& c, F& f) {
  // Adding, removing or reordering a call here changes the record for writer and reader together,
  // so records written before such a change no longer read correctly.
  f.I32(c.x), f.I32(c.y), f.I32(c.width), f.I32(c.height), f.I32(c.minWidth), f.I32(c.minHeight);
  f.Text(c.Text);
  f.I32(c.dragOffsetX), f.I32(c.dragOffsetY), f.I32(c.Visible), f.I32(c.Enable), f.I32(c.alpha);
  f.Font(c.logFont);
  f.U32(c.fontColorArgb.argb), f.U32(c.FontColor), f.U32(c.BackgroundColor);
  f.I32(c.HorizontalTextAlign), f.I32(c.VerticalTextAlign);
  f.F32(c.FontSize);
  f.U32(c.penColor.argb);
  f.I32(c.BackgroundMode), f.I32(c.clipboardIndex);
  f.Text(c.columnName);
  f.U8(c.positionLock), f.U8(c.boardBound);
  f.I32(c.ImageSeq), f.I32(c.secondImageSeq), f.I32(c.imageWidth), f.I32(c.imageHeight);
}

// T is the class VisitComponentClass picked, and is const for the writer. The base-class blocks
// are tested before the exact-class ones, so a class matching both stores its base block first.
template <class T, class C, class F>
void VisitClass(C& c, F& f) {
  using Plain = std::remove_const_t<T>;
  if constexpr (std::is_base_of_v<UIButtonMembers, Plain>) f.I32(c.disableImageSeq);
  if constexpr (std::is_base_of_v<UILabelMembers, Plain>) {
    f.U8(c.shadow), f.I32(c.shadowWidth), f.U32(c.shadowColor), f.I32(c.ScrollBar);
    f.Text(c.MultiLine), f.Text(c.ellipsize), f.Text(c.marquee);
  }
  if constexpr (std::is_same_v<Plain, CUIToggleButton>) f.Text(c.check);
  if constexpr (std::is_same_v<Plain, CUIImageButton>) f.I32(c.foregroundImageSeq);
  if constexpr (std::is_same_v<Plain, CUIBadgeButton> || std::is_same_v<Plain, CUIBadgeLabel>) f.Text(c.badge);
  if constexpr (std::is_same_v<Plain, CUISMSButton> || std::is_same_v<Plain, CUICallButton>) f.Text(c.phoneNum);
  if constexpr (std::is_same_v<Plain, CUIMailButton>) f.Text(c.address);
  if constexpr (std::is_same_v<Plain, CUITwinkleLabel>) f.I32(c.interval);
  if constexpr (std::is_same_v<Plain, CUIImage>) f.I32(c.ImageZoomEnable), f.Text(c.url);
  if constexpr (std::is_same_v<Plain, CUIRoundedImage>) f.Text(c.url), f.Text(c.roundRadius);
  if constexpr (std::is_same_v<Plain, CUIScaleImage>) f.I32(c.scaleValue);
  if constexpr (std::is_same_v<Plain, CUITextBox>) {
    f.Text(c.hint), f.U8(c.MultiLine), f.U8(c.password), f.U8(c.autoText), f.I32(c.InputMode);
  }
  if constexpr (std::is_same_v<Plain, CUIWebPage>) f.Text(c.url);
  if constexpr (std::is_same_v<Plain, CUIList>) f.I32(c.cellHeight), f.I32(c.viewCount), f.I32(c.boardSeq), f.I32(c.count);
  if constexpr (std::is_same_v<Plain, CUIAudio>) f.I32(c.AudioSeq), f.U8(c.autoStart), f.Text(c.url);
  if constexpr (std::is_same_v<Plain, CUIVideo>) f.I32(c.VideoSeq), f.U8(c.autoStart);
  if constexpr (std::is_same_v<Plain, CUIPopup>) {
    // Here c.type is the Popup's own text member, not the base kind; the reader restores the base
    // kind separately afterwards.
    f.Text(c.type), f.Text(c.buttonText1), f.Text(c.buttonText2), f.Text(c.buttonText3);
    f.Text(c.title), f.Text(c.message);
  }
  if constexpr (std::is_same_v<Plain, CUISelectBox>) {
    // These go through the CUISelectBox type after its items, and on reading its picture is loaded
    // again through that type.
    f.Items(c.items), f.I32(c.ImageSeq), f.I32(c.imageWidth), f.I32(c.imageHeight);
  }
  if constexpr (std::is_same_v<Plain, CUIRadio>) f.Items(c.items), f.Text(c.checkId);
  if constexpr (std::is_same_v<Plain, CUICheckBox>) f.I32(c.disabledImageSeq), f.Text(c.check);
}

// wchar_t text as UTF-16 units: beyond the BMP as a pair, anything that
// is no character as U+FFFD.
template <class Sink>
void ForEachUtf16Unit(const std::wstring& text, Sink&& sink) {
  // With 32-bit wchar_t, U+1F600 becomes 0xF600 after subtraction, giving 0xD800+0x3D = D83D and
  // 0xDC00+0x200 = DE00. A negative wchar_t converts to a huge char32_t and becomes U+FFFD.
  for (wchar_t ch : text) {
    auto c = static_cast<char32_t>(ch);
    if (c > 0x10FFFF) c = kReplacement;
    if (c >= 0x10000) {
      c -= 0x10000;
      sink(static_cast<std::uint16_t>(0xD800 + (c >> 10)));
      sink(static_cast<std::uint16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      sink(static_cast<std::uint16_t>(c));
    }
  }
}

// A lone surrogate becomes U+FFFD.
std::wstring FromUtf16(const std::uint16_t* units, size_t count) {
  std::wstring text;
  text.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const char32_t u = units[i];
    // The i + 1 < count test keeps a high surrogate in the last place from pairing with a unit
    // past the end. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      text.push_back(static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00)));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      text.push_back(static_cast<wchar_t>(kReplacement));
    } else {
      text.push_back(static_cast<wchar_t>(u));
    }
  }
  return text;
}

// Fields go through a buffer of its own and reach out in a few appends:
// the canvas writes these for thousands of components a frame.
class Writer {
 public:
  // Appends to out; what is written is there after Flush (or when it goes).
  explicit Writer(std::vector<std::uint8_t>& out) : bytes(out) {}
  // Anything still buffered reaches out when the writer goes, even without an explicit Flush.
  ~Writer() { Flush(); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  void I32(int v) { U32(static_cast<std::uint32_t>(v)); }
  // Bytes go low first whatever the host order: 0x11223344 is written as 44 33 22 11.
  void U32(std::uint32_t v) {
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                               static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    Put(b, sizeof b);
  }
  void U8(BYTE v) { Put(&v, 1); }
  void F32(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    U32(bits);
  }
  // The first pass only counts, because the count comes before the units. It counts UTF-16 units,
  // not wchar_t: with 32-bit wchar_t, "A" plus U+1F600 gives count 3 and 6 bytes.
  void Text(const std::wstring& text) {
    size_t count = 0;
    ForEachUtf16Unit(text, [&](std::uint16_t) { ++count; });
    I32(static_cast<int>(count));
    std::uint8_t* to = Room(2 * count);
    ForEachUtf16Unit(text, [&](std::uint16_t u) {
      *to++ = static_cast<std::uint8_t>(u);
      *to++ = static_cast<std::uint8_t>(u >> 8);
    });
  }
  void Font(const ComponentLogFont& font) {
    // The block is 5 ints, the italic byte, 7 zero bytes and 64 face bytes, 92 in all. The reader
    // reads it in the same order and discards the three zeros.
    I32(font.lfHeight), I32(0), I32(0), I32(0), I32(font.lfWeight);
    U8(font.lfItalic);
    for (int i = 0; i < 7; ++i) U8(0);
    // At most 31 units, never half a pair; one unit past them tells
    // whether the last is cut from its pair.
    std::uint16_t face[kFaceUnits + 1] = {};
    size_t count = 0;
    ForEachUtf16Unit(font.lfFaceName, [&](std::uint16_t u) {
      if (count < kFaceUnits) face[count] = u;
      ++count;
    });
    // A 40-unit name keeps 31 units, or 30 if unit 30 is a high surrogate. At most 31 are used, so
    // at least one zero unit always follows, and the reader cuts the name at that zero.
    size_t used = std::min<size_t>(count, kFaceUnits - 1);
    if (used > 0 && used < count && face[used - 1] >= 0xD800 && face[used - 1] <= 0xDBFF) --used;
    std::uint8_t* units = Room(2 * kFaceUnits);
    std::memset(units, 0, 2 * kFaceUnits);
    for (size_t i = 0; i < used; ++i) {
      units[2 * i] = static_cast<std::uint8_t>(face[i]);
      units[2 * i + 1] = static_cast<std::uint8_t>(face[i] >> 8);
    }
  }
  template <class List>
  void Items(const List& items) {
    I32(static_cast<int>(items.size()));
    for (const auto& item : items) Text(item->GetName()), Text(item->GetValue());
  }

  void Put(const std::uint8_t* from, size_t count) { std::memcpy(Room(count), from, count); }
  // Hands what the buffer holds over to out.
  void Flush() {
    bytes.insert(bytes.end(), m_buffer, m_buffer + m_used);
    m_used = 0;
  }

  std::vector<std::uint8_t>& bytes;

 private:
  // Where count bytes written next go: in the buffer, or straight in out
  // when more than it holds.
  std::uint8_t* Room(size_t count) {
    // With 500 of 512 bytes used, a 20-byte request flushes and returns the buffer start. A
    // 600-byte request flushes and grows out directly. That pointer is only good until out grows
    // again, so Text and Font fill it before their next write.
    if (count > sizeof m_buffer - m_used) {
      Flush();
      if (count > sizeof m_buffer) {
        const size_t at = bytes.size();
        bytes.resize(at + count);
        return bytes.data() + at;
      }
    }
    std::uint8_t* at = m_buffer + m_used;
    m_used += count;
    return at;
  }

  std::uint8_t m_buffer[512];
  size_t m_used = 0;
};

// Every read first checks error. After the first failure, later reads do nothing and error keeps
// the first message.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

  void I32(int& v) {
    std::uint32_t u = 0;
    U32(u);
    v = static_cast<int>(u);
  }
  void U32(std::uint32_t& v) {
    // On failure v is left as it was, but I32 still stores 0 into its target from its own u.
    if (!Take(4)) return;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(m_bytes[m_pos - 4 + i]) << (8 * i);
  }
  void U8(BYTE& v) {
    if (Take(1)) v = m_bytes[m_pos - 1];
  }
  void F32(float& v) {
    std::uint32_t bits = 0;
    U32(bits);
    if (error.empty()) std::memcpy(&v, &bits, sizeof v);
  }
  void Text(std::wstring& text) {
    int count = -1;
    I32(count);
    if (!error.empty()) return;
    // Checking the count against Left() / 2 lets Units read without bounds checks; with 10 bytes
    // left, at most 5 units pass.
    if (count < 0 || static_cast<size_t>(count) > Left() / 2) return Fail("bad text count");
    text = Units(static_cast<size_t>(count));
  }
  void Font(ComponentLogFont& font) {
    int ignored = 0;
    I32(font.lfHeight), I32(ignored), I32(ignored), I32(ignored), I32(font.lfWeight);
    U8(font.lfItalic);
    BYTE skip = 0;
    for (int i = 0; i < 7; ++i) U8(skip);
    // The face needs 64 more bytes. Cutting at the first zero drops the padding the writer added.
    if (!error.empty() || Left() < kFaceUnits * 2) return Fail("truncated");
    std::wstring face = Units(kFaceUnits);
    font.lfFaceName = face.substr(0, face.find(L'\0'));
  }
  template <class List>
  void Items(List& items) {
    int count = -1;
    I32(count);
    if (!error.empty()) return;
    // Each item holds at least its two counts.
    if (count < 0 || static_cast<size_t>(count) > Left() / 8) return Fail("bad item count");
    // Items are cleared only once the count is accepted. A failure partway keeps the items already
    // appended.
    items.clear();
    for (int i = 0; i < count && error.empty(); ++i) {
      std::wstring name, value;
      Text(name), Text(value);
      if (error.empty()) items.Append(name, value);
    }
  }

  std::string error;

 private:
  size_t Left() const { return m_bytes.size() - m_pos; }
  // The position moves only when enough bytes remain.
  bool Take(size_t n) {
    if (!error.empty()) return false;
    if (Left() < n) {
      Fail("truncated");
      return false;
    }
    m_pos += n;
    return true;
  }
  void Fail(const char* why) {
    if (error.empty()) error = why;
  }
  // There are no bounds checks here; Text and Font check Left() before calling.
  std::wstring Units(size_t count) {
    std::vector<std::uint16_t> units(count);
    for (size_t i = 0; i < count; ++i) units[i] = static_cast<std::uint16_t>(m_bytes[m_pos + 2 * i] | (m_bytes[m_pos + 2 * i + 1] << 8));
    m_pos += 2 * count;
    return FromUtf16(units.data(), units.size());
  }

  std::span<const std::uint8_t> m_bytes;
  size_t m_pos = 0;
};

template <class T>
bool IsExactly(const CUIComponent& c) {
  // Compares the dynamic type, so an object of a class derived from T fails the test and is not
  // written as T.
  return typeid(c) == typeid(T);
}

}  // namespace

// Writes parent link, kind, base and class fields. When the kind is unlisted or the object's exact
// class does not match, out is cut back to its old size and false is returned.
bool AppendComponentClipRecord(std::vector<std::uint8_t>& out, const CUIComponent& component, int parentLink) {
  const size_t start = out.size();
  Writer writer(out);
  bool known = false;
  VisitComponentClass(component.type, [&]<class T>() {
    if (!IsExactly<T>(component)) return;
    known = true;
    const T& typed = static_cast<const T&>(component);
    writer.I32(parentLink);
    writer.I32(component.type);
    VisitBase(static_cast<const CUIComponent&>(typed), writer);
    VisitClass<const T>(typed, writer);
  });
  // Flushing before the cut makes sure the buffered bytes of a rejected record are inside the
  // range that the resize removes.
  writer.Flush();
  if (!known) out.resize(start);
  return known;
}

std::vector<std::uint8_t> WriteComponentClipRecord(const CUIComponent& component, int parentLink) {
  std::vector<std::uint8_t> bytes;
  // Most records fit: one allocation each.
  bytes.reserve(512);
  AppendComponentClipRecord(bytes, component, parentLink);
  return bytes;
}

// Reads the parent link and kind first. Every failure ends with an error text and no component;
// projectSeq is used only to load pictures.
ComponentClipReadResult ReadComponentClipRecord(std::span<const std::uint8_t> bytes, int projectSeq) {
  ComponentClipReadResult result;
  Reader reader(bytes);
  int type = -1;
  reader.I32(result.parentLink);
  reader.I32(type);
  if (!reader.error.empty()) {
    result.error = reader.error;
    return result;
  }
  bool known = VisitComponentClass(type, [&]<class T>() {
    // Read into a plain object of the class, then copy it: the copy makes
    // the drawing objects from the values read.
    std::unique_ptr<CUIComponent> made(NewComponentOfKind(type, 0, 0, 0, 0));
    // When the made object is not a T, result.component stays null, and the checks after the visit
    // report it.
    T* prototype = dynamic_cast<T*>(made.get());
    if (!prototype) return;
    VisitBase(static_cast<CUIComponent&>(*prototype), reader);
    VisitClass<T>(*prototype, reader);
    if (!reader.error.empty()) return;
    // The base's kind (a Popup has a "type" text of its own).
    static_cast<CUIComponent&>(*prototype).type = type;
    result.component.reset(CloneComponent(prototype));
    if (!result.component) return;
    CUIComponent& c = *result.component;
    // The clipboardIndex read from the record is replaced by the parent link read at the start.
    c.clipboardIndex = result.parentLink;
    // The pictures of the stored numbers; the numbers and sizes stay as stored.
    auto loadPicture = [&](int seq, std::shared_ptr<const pellora::gfx::Image>& picture) {
      // Numbers below 1 load nothing and leave the picture unchanged.
      if (seq < 1) return;
      int loadedSeq = seq, w = 0, h = 0;
      std::shared_ptr<const pellora::gfx::Image> loaded;
      // Only the picture is kept; the number and size the loader returns are thrown away.
      CUIComponent::LoadImageBySeq(seq, projectSeq, loadedSeq, loaded, w, h, "ReadComponentClipRecord");
      picture = loaded;
    };
    loadPicture(c.ImageSeq, c.image);
    if constexpr (std::is_same_v<T, CUISelectBox>) {
      auto& box = static_cast<CUISelectBox&>(c);
      loadPicture(box.ImageSeq, box.image);
    }
  });
  // Errors are checked in this order: unknown kind, then a reader failure, then a missing
  // component.
  if (!known) {
    result.error = "unknown type " + std::to_string(type);
  } else if (!reader.error.empty()) {
    result.error = reader.error;
  } else if (!result.component) {
    result.error = "no memory";
  }
  // A component comes back only when error is empty.
  if (!result.error.empty()) result.component.reset();
  return result;
}
