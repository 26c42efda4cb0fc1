// What the copy tests share: a component with every base member set away
// from its default, and the checks that a copy holds them.
#pragma once

#include "components/UIComponent.h"

// The values SetEveryBaseMember gives where the copy tests differ.
struct BaseValues {
  int x = 11, y = 12, width = 130, height = 140;
  int dragOffsetX = 5, dragOffsetY = 6;
  int alpha = 77;
  int fontSize = 21;
  int clipboardIndex = 8;
  int secondImageSeq = 9;
};

// Gives every base member a value other than its default; the picture is
// image 7 of the test's image source.
void SetEveryBaseMember(CUIComponent& c, CUIComponent* parent, const BaseValues& values = {});

// The copy holds the source's base members, except ID, cells, parent and
// selection, and has a font of its own; its picture is the source's
// (sharedPicture) or one of the same size.
void ExpectBaseCopied(const CUIComponent& copy, const CUIComponent& source, bool sharedPicture = true);

// The copy holds the values SetEveryBaseMember gave its source.
void ExpectBaseValues(const CUIComponent& copy, const BaseValues& values = {});
