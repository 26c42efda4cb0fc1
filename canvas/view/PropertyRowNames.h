// The names of the canvas's property rows, and the values the rows show and
// read back, as string ids. The rows are built and found again by the text
// of the same id, so the pair holds in every language: whoever builds a row
// or reads one takes its name from here, never from a literal.
#pragma once

#include <string>

#include "platform/wintypes.h"

namespace property_rows {

// Groups.
inline constexpr UINT kGroupComponent = 7108;
inline constexpr UINT kGroupPositionSize = 7125;
inline constexpr UINT kGroupImage = 7130;
inline constexpr UINT kGroupShape = 7070;
inline constexpr UINT kGroupFont = 7169;
inline constexpr UINT kGroupShadow = 7444;
inline constexpr UINT kGroupAction = 7045;
inline constexpr UINT kGroupUrl = 7396;
inline constexpr UINT kGroupListSetting = 7549;
inline constexpr UINT kGroupItemSetting = 7395;
inline constexpr UINT kGroupColumn = 7558;
inline constexpr UINT kGroupScreen = 7069;
inline constexpr UINT kGroupGrid = 7666;

// Rows every component has.
inline constexpr UINT kId = 7203;
inline constexpr UINT kType = 7058;
inline constexpr UINT kSubjectText = 7204;
inline constexpr UINT kX = 7205;
inline constexpr UINT kY = 7206;
inline constexpr UINT kWidth = 7207;
inline constexpr UINT kHeight = 7208;
inline constexpr UINT kVisibleMode = 7165;
inline constexpr UINT kDisabled = 7451;

// Image rows.
inline constexpr UINT kDefaultButtonImage = 7131;  // ImageSeq
inline constexpr UINT kSelectButtonImage = 7133;   // HighlightedImageSeq, the CheckBox's checkedImageSeq
inline constexpr UINT kDisableImage = 7464;        // disableImageSeq, the CheckBox's disabledImageSeq
inline constexpr UINT kOffImage = 7462;            // offImageSeq (ImageSeq)
inline constexpr UINT kOnImage = 7460;             // onImageSeq
inline constexpr UINT kForegroundImage = 7475;     // the ImageButton's foregroundImageSeq
inline constexpr UINT kSetImage = 7390;            // ImageSeq (the SelectBox's own)
inline constexpr UINT kSetBackgroundImage = 7492;  // the ScaleImage's ImageSeq
inline constexpr UINT kSetForegroundImage = 7486;  // the ScaleImage's foregroundImageSeq

// Text, font and shape rows.
inline constexpr UINT kFontSize = 7136;
inline constexpr UINT kFontColor = 7138;
inline constexpr UINT kHorizontalAlign = 7139;
inline constexpr UINT kVerticalityAlign = 7170;
inline constexpr UINT kBackGroundMode = 7163;
inline constexpr UINT kBackGroundColor = 7071;  // also the screen's
inline constexpr UINT kBadge = 7525;
inline constexpr UINT kMailAddress = 7541;
inline constexpr UINT kPhoneNumber = 7533;
inline constexpr UINT kInitialState = 7406;
inline constexpr UINT kShadowEffect = 7445;
inline constexpr UINT kShadowWidth = 7446;
inline constexpr UINT kShadowColor = 7447;
inline constexpr UINT kMultiLine = 7183;
inline constexpr UINT kEllipsize = 7468;
inline constexpr UINT kMarquee = 7470;
inline constexpr UINT kTwinkleInterval = 7496;
inline constexpr UINT kPassword = 7434;
inline constexpr UINT kInputMode = 7438;
inline constexpr UINT kAutoText = 7441;
inline constexpr UINT kHint = 7453;
inline constexpr UINT kUrl = 7488;
inline constexpr UINT kRoundRadius = 7499;
inline constexpr UINT kUrlAddress = 7397;

// List, media, choices, popup.
inline constexpr UINT kViewCount = 7555;
inline constexpr UINT kDataTable = 7550;
inline constexpr UINT kSearchCount = 7552;
inline constexpr UINT kColumnSetting = 7556;
inline constexpr UINT kAudioSetting = 7388;
inline constexpr UINT kAutoPlay = 7387;
inline constexpr UINT kVideoSetting = 7193;
inline constexpr UINT kSelectBoxDataSetting = 7195;
inline constexpr UINT kRadioDataSetting = 7400;
inline constexpr UINT kPopupType = 7429;
inline constexpr UINT kTitle = 7424;
inline constexpr UINT kContent = 7425;
inline constexpr UINT kPopupButton = 7428;  // "Button", followed by the digit: PopupButtonRowName

// The screen's rows.
inline constexpr UINT kAppName = 7010;
inline constexpr UINT kAppDescription = 7011;
inline constexpr UINT kResolution = 7073;
inline constexpr UINT kFullScreen = 7075;
inline constexpr UINT kLocalVariables = 7084;
inline constexpr UINT kUseGrid = 7667;
inline constexpr UINT kGridSpacing = 7658;
inline constexpr UINT kGridLineColor = 7659;
inline constexpr UINT kGridArrange = 7660;

// Values the rows show and the appliers compare.
inline constexpr UINT kValueNone = 7088;
inline constexpr UINT kValueAddImage = 7135;
inline constexpr UINT kValueSettings = 7031;
inline constexpr UINT kValueNoSettings = 7033;
inline constexpr UINT kValueEdit = 7036;
inline constexpr UINT kValueUse = 7265;
inline constexpr UINT kValueOn = 7472;
inline constexpr UINT kValueOff = 7473;
inline constexpr UINT kValueChecked = 7407;
inline constexpr UINT kValueUnchecked = 7408;
inline constexpr UINT kValueToTop = 7661;
inline constexpr UINT kValueToBottom = 7662;

// The SelectBox's image row tells "no image" by this text, compared
// without case, and not by kValueNone.
inline constexpr wchar_t kSelectBoxNoImage[] = L"NONE";

}  // namespace property_rows

// The text of a row name or value id in the current language.
std::wstring PropertyRowName(UINT id);
// The name of the Popup's button row 1, 2 or 3: "Button1" in English.
std::wstring PopupButtonRowName(int number);
