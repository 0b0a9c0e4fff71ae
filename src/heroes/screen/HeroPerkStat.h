#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace heroes {

// One stat line of the perk upgrade window.
class HeroPerkStat final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  engine::Text* statText() const { return statText_.get(); }

 private:
  engine::Ref<engine::Text> statText_;
};

}  // namespace heroes
