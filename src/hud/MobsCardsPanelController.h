#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class GameObject;
class WidgetTable;
}  // namespace engine
namespace core {
class CardsDataBase;
struct CardsEndLoadEventArgs;
}  // namespace core

namespace hud {

// The hub's grid of atlas cards: a tile per card of its database, in order, showing the card's
// picture and texts once the player knows it, else the closed picture and "tkUnknownCard". In the
// hub it builds at once; elsewhere at every CardsEndLoadEvent.
class MobsCardsPanelController final : public engine::Component {
 public:
  static constexpr const char* kCardTemplate = "MobCard";

  static void BindWidgets(engine::WidgetTable& t);

  void Start() override;

  // Before Start: another database, its store prefix, and whether tiles show a boss's best score
  // (every card then has to be a boss card).
  void Setup(const core::CardsDataBase& cardsDb, std::string prefix, bool isNeedScorePanel);

  void UpdateCards();
  void ClearCards();

  engine::GameObject& content() const;
  engine::CanvasGroup* canvasGroup() const { return canvasGroup_.get(); }

 private:
  void OnCardsEndLoad(core::CardsEndLoadEventArgs* const& args);

  const core::CardsDataBase* cardsDb_ = nullptr;
  std::string prefix_;
  bool isNeedScorePanel_ = false;
  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  core::Subscriptions subs_;
};

}  // namespace hud
