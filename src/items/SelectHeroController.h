#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "src/core/events/Subscriptions.h"
#include "src/perks/GenetatedHero.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Transform;
class WidgetTable;
}  // namespace engine

namespace perks {
class HeroStartPerk;
class HeroStartPerksMap;
}  // namespace perks

namespace items {

class HeroIcon;
class HeroInfoPanelController;

// The hub's hero pick for a player who arrives without a hero: it offers up to three open heroes,
// each with start perks drawn from the atlas's open ones, keeps the offer in the account's store so
// a restart shows it again, lets the player reroll it a few times, shows the chosen hero on the hub's
// stand with its information, and hands the choice to the hero manager.
class SelectHeroController final : public engine::Component {
 public:
  using Perks = std::vector<std::shared_ptr<const perks::HeroStartPerk>>;
  static constexpr int kOfferSlots = 3;
  static constexpr int kMaxChecksCount = 2;
  static constexpr float kShowDelay = 0.25f;

  static void BindWidgets(engine::WidgetTable& t);
  // Forgets the stored offer: every hero slot and every perk slot a pick may have written.
  static void ClearStoredOffer();
  static std::string PerkIndexKey(int slot, int perk);

  void Awake() override;

  // The pools drawn from; the shipped ones unless a caller sets others before GenerateHeroes.
  void SetStartPerksMaps(const perks::HeroStartPerksMap* normal, const perks::HeroStartPerksMap* tournament);

  // Draws the offer (or restores the stored one), fills the icons and shows the first hero after 2 s.
  void GenerateHeroes();
  // Opens the window and publishes ChoseHeroWindowActivityEvent (true).
  void Show();
  // Closes it, takes the model off the stand and publishes ChoseHeroWindowActivityEvent (false).
  void Hide();
  bool IsOpen() const;
  // Starts showing that offered hero; false while a show runs (or for no such hero).
  bool ShowHero(int index);
  // Spends a reroll on a new offer; the button hides with the last one.
  void RerollHeroes();
  // Hands the shown hero with its offered perks to the hero manager and makes it the roster's
  // current hero; nothing before an offer.
  void SetCurrentHero();

  const std::vector<perks::GenetatedHero>& generatedHeroes() const { return generatedHeroes_; }
  const std::vector<HeroIcon*>& heroIcons() const { return heroIcons_; }
  int selectedHeroNum() const { return selectedHeroNum_; }
  int rerollCount() const { return rerollCount_; }
  int maxRerollsCount() const { return maxRerollsCount_; }
  int startPerksCount() const { return startPerksCount_; }
  bool animIsRun() const { return animIsRun_; }
  HeroInfoPanelController* heroInfoPanelController() const { return heroInfoPanelController_.get(); }

  // Told when a hero has been shown: its offer index and the offered hero.
  engine::Signal<int, const perks::GenetatedHero&> onHeroSet;

 private:
  bool IsTournament() const;
  void UpdateHeroes();
  // A stale stored offer or a duplicate redraws without costing the player a reroll.
  void RerollForFree();
  void CheckDuplicates();
  void UpdateHeroesIcons();
  engine::Routine ShowHeroSequence(int index);
  void OnGameMenuChangeActive(const bool& active);
  void SetModelTurning();
  void Confirm();
  static engine::GameObject* ShownModel();

  engine::Ref<engine::Transform> heroesRow_;
  std::vector<HeroIcon*> heroIcons_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Button> rerollButton_;
  engine::Ref<engine::Button> chooseBtn_;
  engine::Ref<HeroInfoPanelController> heroInfoPanelController_;
  const perks::HeroStartPerksMap* heroStartPerksMap_ = nullptr;
  const perks::HeroStartPerksMap* tournamentStartPerksMap_ = nullptr;
  std::string closeSlotSprite_ = "LockIcon";

  Perks openPerks_;
  std::vector<perks::GenetatedHero> generatedHeroes_;
  int startPerksCount_ = 1;
  int rerollCount_ = 1;
  int maxRerollsCount_ = 1;
  int selectedHeroNum_ = 0;
  bool isGameMenuActive_ = false;
  bool animIsRun_ = false;
  int checkCount_ = 0;
  engine::Coroutine firstShow_;
  core::Subscriptions subs_;
};

}  // namespace items
