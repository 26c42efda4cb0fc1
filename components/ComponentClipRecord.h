// One component as it travels on the clipboard, so that another running
// designer (any build, any machine architecture) can read it. The layout,
// little-endian throughout, no padding:
//
//   int32  parent link   -1 for a top-level component without cells; for a
//                        List with cells and for each of its cells, the
//                        List's position in the screen's top-level list
//                        at copy time
//   int32  type          UIComponentType
//   then every member the component copy carries, base members first:
//     int32 x, y, width, height, minWidth, minHeight
//     text  Text
//     int32 dragOffsetX, dragOffsetY, Visible, Enable, alpha
//     font  logFont
//     uint32 fontColorArgb (0xAARRGGBB), FontColor, BackgroundColor
//            (0x00BBGGRR)
//     int32 HorizontalTextAlign, VerticalTextAlign
//     float32 FontSize
//     uint32 penColor (0xAARRGGBB)
//     int32 BackgroundMode, clipboardIndex
//     text  columnName
//     uint8 positionLock, boardBound
//     int32 ImageSeq, secondImageSeq, imageWidth, imageHeight
//   then the class's own members, in their declared order:
//     buttons        int32 disableImageSeq; then Toggle: text check;
//                    Image: int32 foregroundImageSeq; Badge: text badge;
//                    SMS, Call: text phoneNum; Mail: text address
//     labels         uint8 shadow, int32 shadowWidth, uint32 shadowColor,
//                    int32 ScrollBar, text MultiLine, ellipsize, marquee;
//                    then Twinkle: int32 interval; Badge: text badge
//     Image          int32 ImageZoomEnable, text url
//     RoundedImage   text url, roundRadius
//     ScaleImage     int32 scaleValue
//     TextBox        text hint, uint8 MultiLine, password, autoText,
//                    int32 InputMode
//     WebPage        text url
//     List           int32 cellHeight, viewCount, boardSeq, count
//     Audio          int32 AudioSeq, uint8 autoStart, text url
//     Video          int32 VideoSeq, uint8 autoStart
//     Popup          text type, buttonText1, buttonText2, buttonText3,
//                    title, message
//     SelectBox      items, int32 ImageSeq, imageWidth, imageHeight
//     Radio          items, text checkId
//     CheckBox       int32 disabledImageSeq, text check
//     (Clocks, Gallery, Camera, QR code, Contact, Lock, Home, Wifi and
//     Bluetooth buttons add nothing of their own.)
//
//   text   int32 count of UTF-16 units, then the units (no terminator);
//          characters beyond the BMP as surrogate pairs
//   items  int32 count, then each item's name text and value text
//   font   92 bytes, a LOGFONTW: int32 lfHeight, lfWidth (0), lfEscapement
//          (0), lfOrientation (0), lfWeight; uint8 lfItalic, lfUnderline,
//          lfStrikeOut, lfCharSet, lfOutPrecision, lfClipPrecision,
//          lfQuality, lfPitchAndFamily (all 0 but lfItalic); 32 UTF-16
//          units of the face name, zero-padded (at most 31 used)
//
// No address travels: ID, cells, parent, selection, drawing objects and
// pictures are not stored; the reader rebuilds the drawing objects and
// loads the pictures from their image numbers.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "components/UIComponent.h"

// The record of the component with that parent link; empty when the
// component is of no class the record knows.
std::vector<std::uint8_t> WriteComponentClipRecord(const CUIComponent& component, int parentLink);
// The same record appended to out; false (out as it was) for a component
// of no class the record knows.
bool AppendComponentClipRecord(std::vector<std::uint8_t>& out, const CUIComponent& component, int parentLink);

struct ComponentClipReadResult {
  std::unique_ptr<CUIComponent> component;  // null when the record was refused
  int parentLink = -1;
  std::string error;  // why it was refused (for the log)
};

// Reads one record; every count is checked against the bytes left, and a
// truncated record, a bad count or an unknown type is refused. The
// component's parent link is its clipboardIndex; its pictures come from
// the image list of the app projectSeq.
ComponentClipReadResult ReadComponentClipRecord(std::span<const std::uint8_t> bytes, int projectSeq);
