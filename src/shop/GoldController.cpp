/*
 * Changes the hero's gold through set_goldval, which applies the floor and emits the result, and
 * hands over the final amount when the run ends. SetGold takes a pickup from the draw through the
 * perk bonus to the new total, then passes the amount to the statistic and the tip and plays the
 * sound.
 */
#include "src/shop/GoldController.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "src/bots/Bot.h"
#include "src/heroes/TalantController.h"
#include "src/run/GameManagerEvents.h"
#include "src/player/hero/PlayerStatistic.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/ui/WorldCanvasDrawer.h"

namespace shop {

void GoldController::set_goldval(int value) {
  goldval_ = std::max(0, value);
  onGoldChange_.Emit(goldval_);
}

void GoldController::SetGold(int min, int max) {
  int amount = min == max ? min : static_cast<int>(engine::Random::Range(static_cast<float>(min), static_cast<float>(max)));
  if (const auto* perks = GetComponent<player::PlayerPerks>()) {
    // The share is cut to whole gold: at a perk value of 0.25 a pickup of 10 gains 2 and one of 3
    // gains nothing.
    amount += static_cast<int>(static_cast<float>(amount) * perks->GetPerkValue(player::PerkType::add_gold_from_coins));
  }
  set_goldval(goldval_ + amount);
  if (auto* statistic = GetComponent<player::PlayerStatistic>()) statistic->OnGoldTaken(amount);
  // A payment shows as -N.
  const std::string shown = (amount > 0 ? "+" : "") + std::to_string(amount);
  ui::WorldCanvasDrawer::Get().ShowTip(transform().position() + engine::Vector3(0, kTextHeight, 0), shown, kGoldTextColor);
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("goldPickUp", &transform());
}

// Only the owner's own hero: other players' copies and the master's bots keep nothing.
void GoldController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (view && view->isMine()) subs_.Add<core::EndGameEvent>(this, &GoldController::OnEndGame);
}

void GoldController::OnEndGame(core::EndGameEventArgs* const&) {
  // The master's bots are its own network objects and so pass the isMine test at instantiation;
  // they are turned away here.
  if (GetComponent<bots::Bot>()) return;
  if (const heroes::TalantController* talants = heroes::TalantController::Get()) talants->SaveGoldToTalent(goldval_);
}

}  // namespace shop
