#include "components/ChoiceItems.h"

#include <exception>
#include <string>

#include "platform/log.h"

namespace {

// The message buffer of a caught exception holds this many characters.
constexpr size_t kExceptionMessageLength = 259;

template <class Item>
void Fill(std::vector<std::unique_ptr<Item>>& items, const ListControlRows* rows, const char* logName) {
  if (!rows) return;
  items.clear();
  // The count is asked anew each round, as a list control is.
  for (int row = 0; row < rows->GetItemCount(); ++row) {
    try {
      std::wstring name = rows->GetItemText(row, 0);
      std::wstring value = rows->GetItemText(row, 1);
      items.push_back(std::make_unique<Item>(name, value));
    } catch (const std::exception& e) {
      std::string message = std::string(e.what()).substr(0, kExceptionMessageLength);
      SetLog(g_hLog, 2, "[%s:%d] %s\n", logName, __LINE__, message.c_str());
    }
  }
}

}  // namespace

void FillChoiceItems(std::vector<std::unique_ptr<CSelectBoxData>>& items, const ListControlRows* rows,
                     const char* logName) {
  Fill(items, rows, logName);
}

void FillChoiceItems(std::vector<std::unique_ptr<CRadioData>>& items, const ListControlRows* rows,
                     const char* logName) {
  Fill(items, rows, logName);
}
