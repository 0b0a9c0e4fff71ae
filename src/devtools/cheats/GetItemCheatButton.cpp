/*
 * Grants an item from two typed fields. A click reads both texts, ReadFields turns them into an id
 * and a count, and only a valid pair reaches CheatPanel::GetItem.
 */
#include "src/devtools/cheats/GetItemCheatButton.h"

#include <string>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/WidgetTable.h"
#include "src/devtools/cheats/CheatPanel.h"

namespace devtools {

void GetItemCheatButton::BindWidgets(engine::WidgetTable& t) {
  t.Widget("itemID", &GetItemCheatButton::itemID_);
  t.Widget("itemsCount", &GetItemCheatButton::itemsCount_);
  t.Click("getButton", &GetItemCheatButton::OnGetButtonClick);
}

// Empty fields skip the parser and keep the defaults. Two empty texts give {0, 1}, "12" and "3"
// give {12, 3}, and "12" with "0" gives none.
std::optional<std::pair<int, int>> GetItemCheatButton::ReadFields(std::string_view id, std::string_view count) {
  int idValue = 0;
  int countValue = 1;
  if (!id.empty() && !engine::TryParseInt(id, idValue)) return std::nullopt;
  // A count below 1 would take copies away instead of granting them.
  if (!count.empty() && (!engine::TryParseInt(count, countValue) || countValue < 1)) return std::nullopt;
  return std::pair{idValue, countValue};
}

void GetItemCheatButton::OnGetButtonClick() {
  // An unbound field counts as empty and so takes its default.
  const std::string id = itemID_ ? itemID_->text() : std::string();
  const std::string count = itemsCount_ ? itemsCount_->text() : std::string();
  const auto read = ReadFields(id, count);
  if (!read) {
    engine::Log::Error("GetItemCheatButton: the item id and count must be whole numbers, got \"" + id + "\" and \"" +
                       count + "\"");
    return;
  }
  // The panel is looked up at each click, so none is held between clicks.
  CheatPanel* panel = CheatPanel::Get();
  if (!panel) {
    engine::Log::Warning("GetItemCheatButton: no cheat panel");
    return;
  }
  panel->GetItem(read->first, read->second);
}

}  // namespace devtools
