#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/backend/services/ShowResult.h"
#include "src/core/events/Subscriptions.h"

namespace dungeon {
class Angel;
}
namespace engine {
class CanvasGroup;
class GameObject;
class WidgetTable;
}
namespace perks {
class LevelupPanelController;
class PerkPanelAnimation;
}

namespace ui {

// The jinn's blessing over the level-up choice: a first blessing, then one more for an
// advertisement, or free under an active pass. Each player's jinns are their own: nothing of this
// travels through the room.
class BlessingPanel final : public engine::Component {
 public:
  static constexpr float kOfferDelay = 0.5f;

  static void BindWidgets(engine::WidgetTable& t);
  // The jinn being served, shared by every panel of the client.
  static dungeon::Angel* GetCurAngel();

  void Awake() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  void GetExtraPerk();
  void OnShowFinish(backend::ShowResult result);

  bool isOpen() const;
  bool isOfferShown() const;

 private:
  void OnAngelInteract(dungeon::Angel* const& angel);
  void OnPerkChoose(const bool& isBlessing);
  void OnAdsReady();
  void ShowOffer(bool shown);
  void Finish(dungeon::Angel& angel);
  engine::Routine ShowOfferLater();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<perks::PerkPanelAnimation> perkPanelAnimation_;
  engine::Ref<engine::GameObject> extraPerkForAD_;
  engine::Coroutine offerLater_;
  core::Subscriptions subs_;
};

}  // namespace ui
