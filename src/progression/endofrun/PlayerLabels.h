#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace progression {

// One scoreboard row: a player's name, kills and deaths, and the mark of the own row.
class PlayerLabels final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // Empty texts; the mark is left as it was.
  void Clear();
  void Show(const std::string& name, int kills, int deaths, bool isLocal);

 private:
  engine::Ref<engine::Text> name_;
  engine::Ref<engine::Text> kills_;
  engine::Ref<engine::Text> death_;
  engine::Ref<engine::GameObject> mainBack_;
};

}  // namespace progression
