#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class InputField;
class WidgetTable;
}  // namespace engine

namespace devtools {

// The bot page: bot commands on the bus for whatever runs bots, and the run camera back on the
// local hero.
class BotsCheats final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void CreateBot();
  void CreateHeroBot(const std::string& heroName);
  // The page's button: the hero named in its field; an empty field sends nothing.
  void CreateHeroBotFromField();
  void LookAfterBot();
  void DestroyBot();
  // Nothing without a run camera or a local hero.
  void LookAfterPlayer();

 private:
  engine::Ref<engine::InputField> heroName_;
};

}  // namespace devtools
