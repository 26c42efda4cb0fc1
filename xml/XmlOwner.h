// Who owns a place of a screen document's text, in words a user knows: the
// component it is or lies in (its ID), else the work it belongs to (its
// name), else the name of its innermost element.
#pragma once

#include <string>
#include <vector>

class CXmlDocument;

std::wstring XmlOwnerAt(const CXmlDocument& doc, int offset);

// Characters of a text told to the user by their owners, in order of first
// appearance, each character once per owner, blank-separated.
struct XmlOwnedCharacters {
  std::wstring owner;
  std::wstring characters;
};
void AddOwnedCharacter(std::vector<XmlOwnedCharacters>& list, const std::wstring& owner, const std::wstring& character);
// "owner: characters" lines, one per owner.
std::wstring OwnedCharacterLines(const std::vector<XmlOwnedCharacters>& list);
