// One variable of a screen or of the app: name, type ("String" or "File")
// and default value.
#pragma once

#include <string>
#include <utility>

class CDynamicValue {
 public:
  CDynamicValue(std::wstring name, std::wstring type, std::wstring value)
      : m_strName(std::move(name)), m_strType(std::move(type)), m_strValue(std::move(value)) {}
  virtual ~CDynamicValue() = default;

  const std::wstring& GetName() const { return m_strName; }
  const std::wstring& GetType() const { return m_strType; }
  const std::wstring& GetValue() const { return m_strValue; }

 private:
  std::wstring m_strName;
  std::wstring m_strType;
  std::wstring m_strValue;
};
