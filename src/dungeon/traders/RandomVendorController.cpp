/*
 * Sells a random drop to the local hero for gold or health. Setup supplies the scene links and the
 * definition, Start finds the hero's means of payment, and OnPhotonInstantiate hooks the trade
 * zones and sets the opening price. A trade runs through Pay, then the price rise, then Drop,
 * which chooses between a scroll and a product. When the level is rebuilt, the vendor lets go of
 * its zones and is despawned or destroyed.
 */
#include "src/dungeon/traders/RandomVendorController.h"

#include <cmath>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/ui/Text.h"
#include "src/backend/services/UpdateSteamAchievementsEvent.h"
#include "src/core/data/RandomVendorDefinition.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/VendorTrigger.h"
#include "src/dungeon/objects/TraderEvents.h"
#include "src/dungeon/traders/VendorInteract.h"
#include "src/heroes/AtlasController.h"
#include "src/hud/HUDManager.h"
#include "src/player/ScrollsController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"
#include "src/run/PickUp.h"
#include "src/dungeon/traders/TraderHint.h"
#include "src/shop/GoldController.h"
#include "src/skills/core/SkillController.h"

namespace dungeon {

namespace {
constexpr int kRotationTries = 100;

// The drop shows at once but is taken only after the hold.
void HoldDrop(engine::GameObject* drop, const std::string& what) {
  if (!drop) {
    engine::Log::Error("random vendor: no pick-up " + what + " to drop");
    return;
  }
  if (auto* pickUp = drop->GetComponent<run::PickUp>()) pickUp->HoldFor(RandomVendorController::kDropHoldTime);
}
}  // namespace

void RandomVendorController::Setup(const Links& links, const core::RandomVendorDefinition* definition) {
  tradeTrigger_ = links.tradeTrigger;
  endTradeTrigger_ = links.endTradeTrigger;
  interact_ = links.interact;
  costText_ = links.costText;
  vendDefinition_ = definition;
}

// Only the currency that the definition names is looked up. Without a hero or a definition the
// references stay null, and Pay then refuses the trade.
void RandomVendorController::Start() {
  subs_.Add<core::RebuildLevelEvent>(this, &RandomVendorController::OnRebuidLevel);
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!hero || !vendDefinition_) return;
  if (vendDefinition_->traderType == core::RandomTraderType::gold) {
    playerGold_ = hero->GetComponent<shop::GoldController>();
  } else {
    playerHealth_ = hero->GetComponent<player::PlayerHealth>();
  }
  skillController_ = hero->GetComponent<skills::SkillController>();
}

void RandomVendorController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // hooked_ guards against subscribing twice. After Unhook a new instantiation subscribes again,
  // and the price starts over from the definition's cost whatever it had doubled to.
  if (!hooked_) {
    hooked_ = true;
    VendorTrigger::SubscribeTrade(tradeTrigger_.get(), endTradeTrigger_.get(), this, &RandomVendorController::Trade,
                                  &RandomVendorController::EndTrade);
  }
  curCost_ = vendDefinition_ ? vendDefinition_->cost : 0;
  RefreshPrompt();
}

// Returns true only once the cost has been taken, and shows a hint when the hero has too little.
// Holding exactly the price is enough in either currency.
bool RandomVendorController::Pay() {
  if (!vendDefinition_) return false;
  if (vendDefinition_->traderType == core::RandomTraderType::gold) {
    shop::GoldController* gold = playerGold_.get();
    if (!gold || gold->goldval() < curCost_) {
      ShowTraderHint("tkNotEnoughGold");
      return false;
    }
    gold->SetGold(-curCost_, -curCost_);
    return true;
  }
  player::PlayerHealth* health = playerHealth_.get();
  if (!health || health->health() < curCost_) {
    ShowTraderHint("tkNotEnoughHealth");
    return false;
  }
  health->PureDamage(curCost_, -1, &gameObject(), engine::Vector3(0), false);
  // The arguments live on this stack frame and are passed by pointer, so they are valid only while
  // Publish runs.
  backend::UpdateSteamAchievementsEventArgs used(backend::Achievement::useRandomTrader);
  core::GlobalEventManager::Get().GetEvent<backend::UpdateSteamAchievementsEvent>().Publish(&used);
  return true;
}

void RandomVendorController::Trade() {
  // The zone stays open: the hero may trade again at the new price.
  if (VendorInteract* interact = interact_.get()) interact->EnableInteractObject();
  // A refused payment leaves the price as it was and drops nothing.
  if (!Pay()) return;
  // A starting cost of 10 asks 10, then 20, then 40.
  curCost_ *= 2;
  RefreshPrompt();
  if (engine::AudioManager::Exists()) {
    const engine::Camera* camera = engine::Camera::main();
    // Played at the camera when there is one, so the hero's distance from the vendor doesn't
    // weaken it.
    engine::AudioManager::Get().PlayAt(soundOpenPanel_, camera ? camera->transform().position() : transform().position());
  }
  Drop();
}

// One roll covers scrolls and products together. With product chances adding up to 60 and a scroll
// chance of 40, r runs from 0 to 100: above 40 gives a product, the rest a scroll. The sum takes
// in entries that GetRandomProduct may later leave out, so filtering shifts weight among the
// products and not towards scrolls.
void RandomVendorController::Drop() {
  float products = 0;
  for (const auto& entry : vendDefinition_->productList) products += entry.chance;
  const float r = engine::Random::Range(0.0f, products + vendDefinition_->totalScrollsChance);
  const engine::Quaternion turn = GetRandomRotation();
  const engine::Vector3 at = transform().position();
  if (r > vendDefinition_->totalScrollsChance) {
    const std::string product = GetRandomProduct();
    if (!product.empty()) HoldDrop(core::PoolsManager::Inst(product, at, transform().rotation() * turn), product);
    return;
  }
  player::ScrollsController* scrolls = player::ScrollsController::Get();
  // Every level-1 scroll of the run's draw may drop; the level-2 forms follow them in the draw.
  const int count = scrolls ? static_cast<int>(scrolls->GetGeneratedScrolls().size()) / 2 : 0;
  if (count <= 0) {
    engine::Log::Error("random vendor: no scrolls in this run to drop");
    return;
  }
  // The upper bound has to be exclusive here: 12 generated scrolls give a count of 6 and indexes 0
  // to 5.
  const int index = engine::Random::Range(0, count);
  engine::GameObject* scroll = scrolls->GetScroll(index, at, turn);
  HoldDrop(scroll, "of scroll " + std::to_string(index));
  if (scroll && engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt(kDropSound, scroll->transform().position());
}

// Filters first and sums only what is left, so the weights of refused entries are shared out among
// the others in proportion.
std::string RandomVendorController::GetRandomProduct() const {
  const heroes::AtlasController* atlas = heroes::AtlasController::Get();
  const bool allLearned = skillController_ && skillController_->IsAllSkillsLearned();
  std::vector<const core::RandomVendorDefinition::RandomProductChance*> candidates;
  float total = 0;
  for (const auto& entry : vendDefinition_->productList) {
    if (allLearned && entry.product == kSpellBookTemplate) continue;
    if (atlas && !atlas->IsItemOpen(entry.product)) continue;
    candidates.push_back(&entry);
    total += entry.chance;
  }
  const float r = engine::Random::Range(0.0f, total);
  float sum = 0;
  for (const auto* entry : candidates) {
    sum += entry->chance;
    // With weights 10, 30 and 60 and r at 25, the sums run 10, then 40, and the second entry wins.
    // The strict comparison passes over an entry of weight 0 even when r is 0.
    if (sum > r) return entry->product;
  }
  engine::Log::Error("Wrong trade index. randIndex == -1");
  return {};
}

// Tries random turns about the vertical axis and stops at the first that passes. If none does
// within kRotationTries, the last one tried is returned, so the caller still gets a usable
// rotation.
engine::Quaternion RandomVendorController::GetRandomRotation() const {
  const engine::Vector3 from = transform().position();
  engine::Quaternion turn = engine::Quat::identity();
  for (int i = 0; i < kRotationTries; ++i) {
    turn = engine::Quat::Euler(0.0f, engine::Random::Range(0.0f, 360.0f), 0.0f);
    const engine::Vector3 target = from + turn * engine::Vector3(0, 0, kFacingClearance);
    // The turn passes when the nearest walkable point rounds to the same whole x and z as the
    // target. A target x of 3.4 matches a floor x of 2.6, as both round to 3. Height isn't
    // compared.
    const engine::Vector3 floor = engine::NavMesh::NearestWalkablePoint(target);
    // std::nearbyint rounds halves to even, as the floor check wants.
    if (std::nearbyint(floor.x) == std::nearbyint(target.x) && std::nearbyint(floor.z) == std::nearbyint(target.z)) break;
  }
  return turn;
}

void RandomVendorController::RefreshPrompt() {
  if (engine::Text* text = costText_.get()) text->set_text(std::to_string(curCost_));
}

// Can be called twice, as happens when the object is destroyed after a level rebuild; the second
// call finds hooked_ false and returns.
void RandomVendorController::Unhook() {
  if (!hooked_) return;
  hooked_ = false;
  if (tradeTrigger_) tradeTrigger_->Unsubscribe(this, &RandomVendorController::Trade);
  if (endTradeTrigger_) endTradeTrigger_->Unsubscribe(this, &RandomVendorController::EndTrade);
}

void RandomVendorController::OnRebuidLevel(core::RebuildLevelEventArgs* const&) {
  // Done before the despawn, because an object that goes back to a pool isn't destroyed and can't
  // count on OnDestroy to unhook it.
  Unhook();
  core::PoolsManager::DespawnOrDestroy(gameObject());
}

void RandomVendorController::OnDestroy() {
  Unhook();
  subs_.Clear();
}

}  // namespace dungeon
