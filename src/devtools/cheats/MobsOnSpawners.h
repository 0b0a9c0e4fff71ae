#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace devtools {

// The mobs-on-spawners view: every frame, a line per spawn area that holds mobs, fullest first.
class MobsOnSpawners final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // "<name>: <count>\n" per area with mobs, by count, most first; equal counts keep their order.
  static std::string Listing(std::vector<std::pair<std::string, int>> areas);

  void Update() override;

  engine::Text* text() const { return text_.get(); }

 private:
  engine::Ref<engine::Text> text_;
};

}  // namespace devtools
