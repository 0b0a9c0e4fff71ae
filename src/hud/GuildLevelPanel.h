#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct CardsEndLoadEventArgs;
}
namespace engine {
class Text;
class WidgetTable;
}

namespace hud {

// The player's guild level; outside a room it waits for the atlas to load it.
class GuildLevelPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Start() override;

 private:
  void ShowLevel();
  void OnCardsLoad(core::CardsEndLoadEventArgs* const& args);

  core::Subscriptions subs_;
  engine::Ref<engine::Text> levelText_;
};

}  // namespace hud
