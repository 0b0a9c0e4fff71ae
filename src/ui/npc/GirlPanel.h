#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/backend/services/ShowResult.h"
#include "src/core/events/Subscriptions.h"

namespace dungeon {
class Girl;
}
namespace engine {
class CanvasGroup;
class GameObject;
class WidgetTable;
}
namespace perks {
class PerkPanelAnimation;
}

namespace ui {

// The girl's start perks: her free choices, then one more for an advertisement, or free under an
// active pass. Any close ends her for the run. Each player's girl is their own.
class GirlPanel final : public engine::Component {
 public:
  static constexpr float kOfferDelay = 0.5f;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  void GetExtraPerk();
  void OnShowFinish(backend::ShowResult result);

  bool isOpen() const;
  bool isOfferShown() const;

 private:
  void OnGirlInteract(dungeon::Girl* const& girl);
  void OnPerkChoose(const bool& isBlessing);
  void OnAdsReady();
  void ShowOffer(bool shown);
  void ClearButtons();
  engine::Routine ShowOfferLater();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<perks::PerkPanelAnimation> perkPanelAnimation_;
  engine::Ref<engine::GameObject> extraPerkForAD_;
  engine::Ref<dungeon::Girl> girl_;
  engine::Coroutine offerLater_;
  core::Subscriptions subs_;
};

}  // namespace ui
