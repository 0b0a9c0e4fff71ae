#pragma once
#include <optional>
#include <string_view>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class InputField;
class WidgetTable;
}  // namespace engine

namespace devtools {

// The item page's free grant: an item id and a count typed in, granted through the cheat panel.
class GetItemCheatButton final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Item id and count from the two fields: an empty id reads 0 and an empty count 1; none when
  // either is no whole number or the count is below 1.
  static std::optional<std::pair<int, int>> ReadFields(std::string_view id, std::string_view count);

  void OnGetButtonClick();

 private:
  engine::Ref<engine::InputField> itemID_;
  engine::Ref<engine::InputField> itemsCount_;
};

}  // namespace devtools
