#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace heroes {

// One line of the hero's stat sheet: the stat's name and its value.
class HeroStatRow final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Set(const std::string& name, const std::string& value);
  engine::Text* statName() const { return statName_.get(); }
  engine::Text* statValue() const { return statValue_.get(); }

 private:
  engine::Ref<engine::Text> statName_;
  engine::Ref<engine::Text> statValue_;
};

}  // namespace heroes
