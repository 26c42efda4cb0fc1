// The components a screen document holds, as the work editor and the
// script read them: every child element of its UITEMPLATE and, right after
// each, that element's own children (the cells of a List; other children
// come too, with whatever ID they have).
#pragma once

#include <functional>
#include <string>

void ForEachScreenComponent(const std::wstring& screenXml,
                            const std::function<void(const std::wstring& tag, const std::wstring& id)>& fn);
