#include "components/ComponentFactory.h"

#include <new>
#include <type_traits>
#include <typeinfo>

#include "components/ComponentClasses.h"
#include "appbase/LangString.h"

namespace {

template <class T>
bool IsExactly(const CUIComponent* component) {
  return typeid(*component) == typeid(T);
}

// The presets of the text box and popup kinds. URLImage and URLAudio get no
// sample address: their url stays empty for the user to fill.
void ApplyInputAndMediaPreset(int kind, CUIComponent* component) {
  if (kind >= UI_TEXTBOX && kind <= UI_AUTOTEXTBOX) {
    auto* box = static_cast<CUITextBox*>(component);
    box->BackgroundMode = 0;
    if (kind == UI_TEXTAREA) box->MultiLine = 1;
    if (kind == UI_ALPHANUMERIC) box->InputMode = 1;
    if (kind == UI_NUMERIC) box->InputMode = 2, box->Text = L"123";
    if (kind == UI_PASSWORD) box->password = 1;
    if (kind == UI_AUTOTEXTBOX) box->autoText = 1;
  } else if (kind == UI_POPUP) {
    auto* popup = static_cast<CUIPopup*>(component);
    popup->type = L"0";
    popup->title = LoadLangString(7424);
    popup->message = LoadLangString(7425);
    popup->buttonText1 = LoadLangString(7420);
  }
}

// The members a palette kind presets on the object of its class.
void ApplyPreset(int kind, CUIComponent* component) {
  switch (kind) {
    case UI_BADGEBUTTON: static_cast<CUIBadgeButton*>(component)->badge = L"1"; break;
    case UI_BADGELABEL: static_cast<CUIBadgeLabel*>(component)->badge = L"1"; break;
    case UI_SHADOWLABEL: static_cast<CUILabel*>(component)->shadow = 1; break;
    case UI_ELLIPSIZELABEL: static_cast<CUILabel*>(component)->ellipsize = L"1"; break;
    case UI_MARQUEELABEL: static_cast<CUILabel*>(component)->marquee = L"1"; break;
    default: ApplyInputAndMediaPreset(kind, component); break;
  }
}

}  // namespace

CUIComponent* NewComponentOfKind(int type, int x, int y, int width, int height) {
  CUIComponent* component = nullptr;
  try {
    VisitComponentClass(type, [&]<class T>() {
      if constexpr (std::is_constructible_v<T, int, int, int, int>) {
        component = new T(x, y, width, height);
      } else if constexpr (std::is_constructible_v<T, int, int>) {
        // A class sized by its screen: made for none, then placed.
        T* made = new T(0, 0);
        made->x = x, made->y = y, made->width = width, made->height = height;
        component = made;
      }
    });
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return component;
}

CUIComponent* CreateComponent(int kind, int x, int y, int screenWidth, int screenHeight) {
  const UIComponentKind* row = FindComponentKind(kind);
  if (!row || row->classType < 0) return nullptr;
  CUIComponent* component = nullptr;
  if (row->newWidth == 0) {
    // No size of its own: the class takes it from the screen.
    try {
      VisitComponentClass(row->classType, [&]<class T>() {
        if constexpr (std::is_constructible_v<T, int, int>) component = new T(screenWidth, screenHeight);
      });
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  } else {
    component = NewComponentOfKind(row->classType, x, y, row->newWidth, row->newHeight);
  }
  if (component) ApplyPreset(kind, component);
  return component;
}

int GetComponentObjectSize(const CUIComponent* component) {
  if (!component) return 0;
  int size = 0;
  VisitComponentClass(component->type, [&]<class T>() {
    if (IsExactly<T>(component)) size = static_cast<int>(sizeof(T));
  });
  return size;
}

CUIComponent* CloneComponent(const CUIComponent* source) {
  if (!source) return nullptr;
  CUIComponent* copy = nullptr;
  try {
    VisitComponentClass(source->type, [&]<class T>() {
      // The type field must name the object's own class.
      if (IsExactly<T>(source)) copy = new T(static_cast<const T&>(*source));
    });
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return copy;
}
