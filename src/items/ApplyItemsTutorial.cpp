/*
 * Walks a new account through its first battle pass reward by lighting one arrow after another.
 * StartTooltip marks the tour active, and the event handlers then move the hint from the battle
 * pass button to the reward slot, then to the inventory button, whose click ends it in SetPassed.
 * Progress lives in a client-wide static, so the static queries answer even while no component
 * exists. The passed flag is also kept in NetworkPrefs, and CheckAccount copies it into the static
 * once those are ready.
 */
#include "src/items/ApplyItemsTutorial.h"

#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "src/backend/startup/LoadingGameManager.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/items/ItemEvents.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/progression/BattlePassRewardsPanel.h"
#include "src/shop/ChestEvents.h"
#include "src/ui/modes/PlayButton.h"

namespace items {

namespace {
struct ApplyItemsTutorialState {
  bool isActive = false;
  bool isPassed = false;
  engine::Ref<ApplyItemsTutorial> instance;
};
ApplyItemsTutorialState& ApplyItemsStatics() { return engine::ClientStatic<ApplyItemsTutorialState>(); }

constexpr engine::Vector2 kApplyItemsArrowOnSlot{-33.0f, -442.0f};

// Empty refs are skipped, so HideArrows can run before the scene parts are set or the chest arrow
// has been made.
void ShowApplyItemsArrow(const engine::Ref<engine::GameObject>& arrow, bool shown) {
  if (engine::GameObject* go = arrow.get()) go->SetActive(shown);
}
}  // namespace

// The battle pass arrow follows isActive, so parts handed over after StartTooltip still come up
// with it lit.
void ApplyItemsTutorial::SetSceneParts(const SceneParts& parts) {
  arrowBattlepass_ = parts.arrowBattlepass;
  arrowInventory_ = parts.arrowInventory;
  playButton_ = parts.playButton;
  const ApplyItemsTutorialState& state = ApplyItemsStatics();
  ShowApplyItemsArrow(arrowBattlepass_, state.isActive);
  ShowApplyItemsArrow(arrowInventory_, false);
}

ApplyItemsTutorial* ApplyItemsTutorial::Get() { return ApplyItemsStatics().instance.get(); }

// The tier count less one is the limit: with GetTirNumber 3, one reward taken gives 1 < 2 and the
// tour can start, two give 2 < 2 and it cannot. Without a battle pass the answer is false.
bool ApplyItemsTutorial::CanStart() {
  const bool passed = ApplyItemsStatics().isPassed;
  engine::Log::Info(std::string("isPassed ") + (passed ? "True" : "False"));
  if (passed) return false;
  const progression::BattlePass* pass = progression::BattlePass::Get();
  return pass && progression::BattlePass::GetFreeRewardGetted() < pass->GetTirNumber() - 1;
}

int ApplyItemsTutorial::GetPassed() { return backend::NetworkPrefs::GetInt(kPassedKey); }

bool ApplyItemsTutorial::IsPassed() { return ApplyItemsStatics().isPassed; }

bool ApplyItemsTutorial::IsActive() { return ApplyItemsStatics().isActive; }

void ApplyItemsTutorial::SetPassed() {
  ApplyItemsTutorialState& state = ApplyItemsStatics();
  // Makes repeated calls harmless, since several handlers and CheckAccount can all end the tour.
  if (state.isPassed) return;
  engine::Log::Info("set passed");
  if (GetPassed() != 1) backend::NetworkPrefs::SetInt(kPassedKey, 1);
  state.isActive = false;
  state.isPassed = true;
  // The flags are already set by now, so the tour counts as passed even when no instance is alive
  // to update.
  if (ApplyItemsTutorial* tutorial = state.instance.get()) {
    if (ui::PlayButton* play = tutorial->playButton_.get()) play->SetPlayActive(true);
    tutorial->HideArrows();
  }
}

void ApplyItemsTutorial::HideArrows() {
  ShowApplyItemsArrow(arrowBattlepass_, false);
  ShowApplyItemsArrow(arrowInventory_, false);
  ShowApplyItemsArrow(arrowChest_, false);
}

void ApplyItemsTutorial::StartTooltip() {
  ApplyItemsStatics().isActive = true;
  ShowApplyItemsArrow(arrowBattlepass_, true);
}

void ApplyItemsTutorial::Awake() {
  // Registered before CheckAccount, because SetPassed reaches the play button and the arrows
  // through this instance.
  ApplyItemsStatics().instance = this;
  positionOnSlot_ = kApplyItemsArrowOnSlot;
  // The account's flags are read from the store; a menu built before it is ready waits for it.
  if (backend::NetworkPrefs::IsReady()) {
    CheckAccount();
  } else {
    subs_.Add<core::LoginNetPrefsReadyEvent>(this, &ApplyItemsTutorial::CheckAccount);
  }
  subs_.Add<progression::OnOpenBattlePassPanelClickEvent>(this, &ApplyItemsTutorial::OnOpenBattlePassPanel);
  subs_.Add<shop::OnChestRewardsGotEvent>(this, &ApplyItemsTutorial::OnChestRewardsGot);
  subs_.Add<CharacterButtonClickEvent>(this, &ApplyItemsTutorial::OnCharacterButtonClick);
  subs_.Add<OnItemEquipEvent>(this, &ApplyItemsTutorial::OnItemEquip);
}

void ApplyItemsTutorial::OnDestroy() {
  subs_.Clear();
  ApplyItemsTutorialState& state = ApplyItemsStatics();
  // The comparison keeps a newer instance that has already taken the place of this one. The active
  // and passed flags outlive the component.
  if (state.instance.get() == this) state.instance = nullptr;
}

void ApplyItemsTutorial::CheckAccount() {
  if (!backend::LoadingGameManager::IsNewAccount()) SetPassed();
  // A new account takes what is stored, and no value but 1 counts as passed.
  ApplyItemsStatics().isPassed = GetPassed() == 1;
}

void ApplyItemsTutorial::OnOpenBattlePassPanel() {
  // The arrow is made once per component, so reopening the panel does not stack a second one. When
  // no slot is found the ref stays empty and the next opening tries again.
  if (!ApplyItemsStatics().isActive || arrowChest_) return;
  progression::BattlePassRewardsPanel* rewards = progression::BattlePassRewardsPanel::Get();
  engine::Transform* slot = rewards ? rewards->GetFirstCanGetSlot() : nullptr;
  if (!slot) {
    engine::Log::Warning("ApplyItemsTutorial: no battle pass reward to collect; no arrow on a slot");
    return;
  }
  arrowChest_ = engine::Layouts::Instantiate(kChestArrowLayout, slot);
  // An anchored position exists on a RectTransform alone; with another kind of transform the arrow
  // stays where its layout puts it.
  if (auto* rect = arrowChest_ ? dynamic_cast<engine::RectTransform*>(&arrowChest_->transform()) : nullptr) {
    rect->set_anchoredPosition(positionOnSlot_);
  }
}

void ApplyItemsTutorial::OnChestRewardsGot() {
  if (!ApplyItemsStatics().isActive) return;
  ShowApplyItemsArrow(arrowBattlepass_, false);
  ShowApplyItemsArrow(arrowChest_, false);
  ShowApplyItemsArrow(arrowInventory_, true);
}

void ApplyItemsTutorial::OnCharacterButtonClick() {
  if (!ApplyItemsStatics().isActive) return;
  ShowApplyItemsArrow(arrowInventory_, false);
  SetPassed();
}

// The information panel's equip names its sound; the item context menu's does not.
void ApplyItemsTutorial::OnItemEquip(const OnItemEquipEventArgs& args) {
  // isActive is not asked here: once the first tutorial is passed, an equip that names a sound
  // finishes this tour even if it never started.
  if (args.text.empty() || !backend::TutorialManager::IsPassed() || ApplyItemsStatics().isPassed) return;
  SetPassed();
}

}  // namespace items
