/*
 * Shows a new world's picture, name and perks, and collects the world without a press: the call
 * that would enable a get button performs the collection itself. World data is looked up by the
 * reward's worldNum on each refresh, while the perk entries are gathered once in Awake and then
 * refilled.
 */
#include "src/progression/progresspass/ProgressPassWorldSlot.h"

#include <string>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/ProgressReward.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/WorldsData.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/progression/progresspass/ProgressPassNewPerkSlot.h"
#include "src/run/GameModeController.h"

namespace progression {
namespace {

// Cleared first, so a second call does not list the entries twice; without a parent the list stays
// empty and no perks are shown.
void Collect(engine::Transform* under, std::vector<engine::Ref<ProgressPassNewPerkSlot>>& into) {
  into.clear();
  if (!under) return;
  std::vector<ProgressPassNewPerkSlot*> found;
  under->gameObject().GetComponentsInChildren(found, true);
  for (ProgressPassNewPerkSlot* entry : found) into.emplace_back(entry);
}

// The world of that number, or none (logged) when the worlds asset lacks it or does not read.
const core::WorldsData::WorldData* World(int number) {
  try {
    const auto& worlds = core::WorldsData::Get().worlds;
    // With five worlds, 0 to 4 are found, while -1 and 5 are logged and give null. The lower bound
    // is tested before the cast, which would turn -1 into a huge index.
    if (number >= 0 && number < static_cast<int>(worlds.size())) return &worlds[static_cast<std::size_t>(number)];
    engine::Log::Error("Progress pass: no world " + std::to_string(number) + " to show");
  } catch (const engine::DataError& error) {
    // A read failure ends in the same null as an unknown number, so callers need a single check.
    engine::Log::Error(std::string("Progress pass: the worlds are not read: ") + error.what());
  }
  return nullptr;
}

}  // namespace

void ProgressPassWorldSlot::BindWidgets(engine::WidgetTable& t) {
  using S = ProgressPassWorldSlot;
  ProgressPassTaskSlot::BindWidgets(t);
  t.Widget("content/worldImage", &S::worldImage_);
  t.Widget("worldNameText", &S::worldNameText_);
}

void ProgressPassWorldSlot::Awake() {
  ProgressPassSlot::Awake();
  Collect(transform().Find("perks"), perks_);
}

// Also serves as the language refresh, since the name and the perks' texts are translated anew
// each time. Without a reward or a known world it stops after the condition, and the earlier
// picture, name and perks stay.
void ProgressPassWorldSlot::UpdateSlotUI() {
  ShowCondition();
  if (!reward()) return;
  const core::WorldsData::WorldData* world = World(reward()->worldNum);
  if (!world) return;
  if (worldImage_) worldImage_->set_sprite(world->sprite);
  SetText(worldNameText_, engine::Localization::Translate(world->worldName));
  SetPerks(reward()->worldNum);
}

void ProgressPassWorldSlot::SetPerks(int number) {
  // All entries are hidden first, so those left over from a world with more perks, or from an
  // unknown world, do not stay visible.
  for (const auto& entry : perks_) {
    if (entry) entry->gameObject().SetActive(false);
  }
  const core::WorldsData::WorldData* world = World(number);
  if (!world) return;
  // The shorter list sets the limit: three perks with two entries show the first two, and one perk
  // with three entries leaves two hidden.
  for (std::size_t i = 0; i < world->perks.size() && i < perks_.size(); ++i) {
    if (!perks_[i]) continue;
    perks_[i]->SetPerk(world->perks[i]);
    perks_[i]->gameObject().SetActive(true);
  }
}

void ProgressPassWorldSlot::ActivateGetButton() {
  // Collected already, maybe from the rewards window.
  if (!IsCollectable()) return;
  const core::ProgressReward* world = rewardData_->reward;
  // Perks and mode are set before the events go out, so listeners already find them in place.
  // GetRewardEvent comes last because it reports the collection as done.
  LevelRewardsController::UnlockWorldPerks(world->worldNum);
  run::GameModeController::SetDefaultAdventureMode();
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  bus.GetEvent<OnWorldChangedEvent>().Publish(world->worldNum);
  bus.GetEvent<GetRewardEvent>().Publish(world);
  ShowNumerGoldBg();
  HideObjective();
}

}  // namespace progression
