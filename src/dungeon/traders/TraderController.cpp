/*
 * Builds a trader's stock for the local hero and opens or closes the trader window as the hero
 * enters or leaves the trade zone. InitInteract prepares everything: it reads the hero, hooks the
 * triggers, decides on hypnosis, then draws products and hands them to the window. The draw is
 * weighted, and entries that stand for a random skill or scroll are turned into concrete products
 * with definitions this object owns. RerollShop repeats the drawing part alone. Showing or hiding
 * the model is sent by the master to all clients.
 */
#include "src/dungeon/traders/TraderController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/loc/Localization.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/LearnConcretteSkillEffect.h"
#include "src/core/data/SkillDescription.h"
#include "src/core/data/VendorDefinition.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/VendorTrigger.h"
#include "src/dungeon/hostages/Hostage.h"
#include "src/dungeon/objects/TraderEvents.h"
#include "src/dungeon/traders/TraderPanelController.h"
#include "src/dungeon/traders/VendorInteract.h"
#include "src/heroes/AtlasController.h"
#include "src/heroes/HeroDefinition.h"
#include "src/player/ScrollsController.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellInfo.h"

namespace dungeon {

namespace {
const heroes::AtlasController* Atlas() { return heroes::AtlasController::Get(); }

// An entry without a definition has no effect to look up and passes. Without an atlas, so does
// every entry.
bool PassesAtlas(const core::ProductChance& entry) {
  if (!entry.definition) return true;
  const heroes::AtlasController* atlas = Atlas();
  return !atlas || atlas->IsItemOpenForTrader(entry.definition->effect);
}
}  // namespace

TraderController::TraderController() = default;
TraderController::~TraderController() = default;

void TraderController::Setup(const Links& links, const core::VendorDefinition* vendorSlots, std::string vendorNameTk) {
  tradeTrigger_ = links.tradeTrigger;
  endTradeTrigger_ = links.endTradeTrigger;
  vendoInteract_ = links.vendoInteract;
  animator_ = links.animator;
  traderModel_ = links.traderModel;
  vendorSlots_ = vendorSlots;
  vendorNameTk_ = std::move(vendorNameTk);
}

void TraderController::BindMethods(engine::MethodTable& t) {
  t.Rpc("DeactivateModelRPC", &TraderController::DeactivateModelRPC, engine::Sender::Master());
  t.Rpc("ActivateModelRPC", &TraderController::ActivateModelRPC, engine::Sender::Master());
}

void TraderController::Awake() {
  gameObject().set_tag(kTag);
  hostage_ = GetComponent<Hostage>();
  if (Hostage* hostage = hostage_.get()) {
    // The handler holds a Ref and tests it, so an event that arrives after the trader is gone does
    // nothing.
    hostageInitHandler_ = hostage->onHostageInit.Subscribe([self = engine::Ref<TraderController>(this)] {
      if (self) self->OnHostageInit();
    });
  }
}

void TraderController::Start() {
  subs_.Add<core::RebuildLevelEvent>(this, &TraderController::OnRebuidLevel);
  // A trader placed in the scene can start before the hero exists, so it waits for one. A spawned
  // trader goes through OnPhotonInstantiate, which tests the same flag the other way round, so
  // only one of the two paths calls InitInteract.
  if (isSceneObject_) StartCoroutine(WaitForHero());
}

engine::Routine TraderController::WaitForHero() {
  while (!run::GameManager::Get().GetCurrentPlayer()) co_await engine::NextFrame{};
  InitInteract();
}

void TraderController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  if (!isSceneObject_) InitInteract();
}

// Puts the trader out of service while it is a hostage; InitInteract switches both parts on again.
void TraderController::OnHostageInit() {
  if (animator_) animator_->set_enabled(false);
  if (vendoInteract_) vendoInteract_->gameObject().SetActive(false);
}

// The order matters: the hypnosis flag, the open spells and the product draw all read what
// TakeLocalHero stores, and the window can only be given a finished list. listGenerated_ stays
// false while the list is being built.
void TraderController::InitInteract() {
  if (animator_) animator_->set_enabled(true);
  if (VendorInteract* interact = vendoInteract_.get()) {
    interact->gameObject().SetActive(true);
    interact->EnableInteractObject();
  }
  TakeLocalHero();
  HookTriggers();
  // Needs both a trader that allows hypnosis and a hero with the perk. A try in the shop clears
  // the flag, and a reroll doesn't bring it back.
  isHypnose_ = canHypnose_ && playerPerks_ && playerPerks_->HavePerk(player::PerkType::free_product);
  listGenerated_ = false;
  OpenSpells();
  GenerateProducts();
  HandListToWindow();
  listGenerated_ = true;
}

// Without a hero the references become null and the name empty, which later means no hypnosis, no
// discount and no open spells.
void TraderController::TakeLocalHero() {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  playerPerks_ = hero ? hero->GetComponent<player::PlayerPerks>() : nullptr;
  skillController_ = hero ? hero->GetComponent<skills::SkillController>() : nullptr;
  const core::HeroDefinition* definition = skillController_ ? skillController_->HeroDefinition() : nullptr;
  heroDefinition_ = definition ? definition->name : std::string();
}

// hooked_ lets InitInteract run more than once without a single step into the zone opening the
// shop twice.
void TraderController::HookTriggers() {
  if (hooked_) return;
  hooked_ = true;
  VendorTrigger::SubscribeTrade(tradeTrigger_.get(), endTradeTrigger_.get(), this, &TraderController::CanTrade,
                                &TraderController::EndTrade);
}

void TraderController::ResetTriggers() {
  if (!hooked_) return;
  hooked_ = false;
  if (tradeTrigger_) tradeTrigger_->Unsubscribe(this, &TraderController::CanTrade);
  if (endTradeTrigger_) endTradeTrigger_->Unsubscribe(this, &TraderController::EndTrade);
}

// The call would run on the sender's own screen before the others refuse it, so only the master sends.
bool TraderController::MasterSends(const char* call) {
  if (realtime::RealtimeClient::Get().isMasterClient()) return true;
  engine::Log::Error(std::string("TraderController: only the master sends ") + call);
  return false;
}

void TraderController::DeactivateModel() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (view && MasterSends("DeactivateModelRPC")) view->RPC<&TraderController::DeactivateModelRPC>(realtime::RpcTarget::All);
}

void TraderController::ActivateModel() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (view && MasterSends("ActivateModelRPC")) view->RPC<&TraderController::ActivateModelRPC>(realtime::RpcTarget::All);
}

void TraderController::DeactivateModelRPC() {
  if (traderModel_) traderModel_->SetActive(false);
}

void TraderController::ActivateModelRPC() {
  if (traderModel_) traderModel_->SetActive(true);
}

// Keeps pointers into the skill controller's database, so the list holds only while that database
// stays in place. It is rebuilt before each product draw.
void TraderController::OpenSpells() {
  openSpells_.clear();
  if (!skillController_) return;
  const heroes::AtlasController* atlas = Atlas();
  for (const skills::UISpellInfo& spell : skillController_->SpellDataBase()) {
    // Without an atlas every card reads open, as it does for a fresh account's atlas.
    if (!atlas || atlas->IsSpellOpen(spell.skillDescription)) openSpells_.push_back(&spell);
  }
}

void TraderController::HandListToWindow() {
  if (TraderPanelController* window = TraderPanelController::Get()) window->SetProductList(products_, *this);
}

// Effects are compared by address, so two separate effects with equal contents count as different.
bool TraderController::HasEffectInList(const effects::GameEffect* effect) const {
  return std::any_of(products_.begin(), products_.end(), [effect](const core::ProductChance& product) {
    return product.definition && product.definition->effect == effect;
  });
}

// Draws one entry by weight from those that pass the filters, or returns null when none does. It
// reads products_, so GenerateProducts has to add each product before asking for the next.
const core::ProductChance* TraderController::RandomProduct(const std::vector<core::ProductChance>& slot) const {
  const bool allLearned = skillController_ && skillController_->IsAllSkillsLearned();
  std::vector<const core::ProductChance*> candidates;
  for (const core::ProductChance& entry : slot) {
    if (!PassesAtlas(entry)) continue;
    if (allLearned && entry.definition && entry.definition->name == kLearnSkillProduct) continue;
    // Keeps the same product from being stocked twice. For a random skill or scroll the stock
    // holds the generated definition, not the entry's own, so such an entry can be drawn again.
    if (entry.definition && HasEffectInList(entry.definition->effect)) continue;
    candidates.push_back(&entry);
  }
  if (candidates.empty()) return nullptr;
  float total = 0.0f;
  for (const core::ProductChance* entry : candidates) total += entry->chance;
  const float r = engine::Random::Range(0.0f, total);
  float sum = 0.0f;
  // The last candidate is the fallback in case rounding leaves the running sum just short of r.
  const core::ProductChance* chosen = candidates.back();
  for (const core::ProductChance* entry : candidates) {
    sum += entry->chance;
    // With chances 20, 30 and 50 and r at 35, the sums run 20, then 50, and the second entry is
    // chosen.
    if (sum >= r) {
      chosen = entry;
      break;
    }
  }
  if (chosen->definition) {
    const heroes::AtlasController* atlas = Atlas();
    // The authored asset carries the atlas rarity of the moment, as every trader reads it.
    const_cast<core::ProductDefinition*>(chosen->definition)->isRare =
        atlas && atlas->IsAddInventoryItemRare(chosen->definition->effect);
  }
  return chosen;
}

// Picks a spell this hero can learn and wraps it as a product. Candidates are filtered first and
// then put to the atlas's rarity check. Returns null when nothing is left to offer.
const core::ProductDefinition* TraderController::GenerateSkill() {
  const heroes::AtlasController* atlas = Atlas();
  std::vector<const skills::UISpellInfo*> candidates;
  for (const skills::UISpellInfo* spell : openSpells_) {
    if (spell->isStartSkill || !spell->canLearn) continue;
    // A spell without an owner suits any hero; otherwise the owner has to match the hero's
    // definition name.
    if (!spell->spellOwner.empty() && spell->spellOwner != heroDefinition_) continue;
    if (std::find(generatedSkills_.begin(), generatedSkills_.end(), spell) != generatedSkills_.end()) continue;
    candidates.push_back(spell);
  }
  std::vector<const skills::UISpellInfo*> passed;
  for (const skills::UISpellInfo* spell : candidates) {
    if (!atlas || atlas->CheckSpellRarityChance(spell->skillDescription)) passed.push_back(spell);
  }
  // If every candidate fails the rarity check, the draw falls back to all of them, so rarity alone
  // can't leave the position empty.
  const std::vector<const skills::UISpellInfo*>& pool = passed.empty() ? candidates : passed;
  const skills::UISpellInfo* spell = nullptr;
  if (!pool.empty()) {
    spell = pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
  } else if (skillController_ && skillController_->SpellDataBase().size() > 1) {
    // Taken straight from the database, past the filters above; the size test keeps index 1 in
    // range.
    spell = &skillController_->SpellDataBase()[1];
  }
  // The last resort is offered once, as any other spell.
  if (!spell || !spell->skillDescription ||
      std::find(generatedSkills_.begin(), generatedSkills_.end(), spell) != generatedSkills_.end()) {
    return nullptr;
  }
  generatedSkills_.push_back(spell);

  // The product list keeps raw pointers, so the effect and its definition are stored in members.
  // GenerateProducts doesn't clear these two, which keeps definitions from an earlier stock valid
  // after a reroll. generatedDefinitions_ must not move its elements as it grows, since earlier
  // products point into it.
  auto& effect = generatedEffects_.emplace_back(std::make_unique<effects::LearnConcretteSkillEffect>());
  effect->name = effect->effectName = spell->skillDescription->name;
  effect->skillInfo = spell->skillDescription;
  core::ProductDefinition& definition = generatedDefinitions_.emplace_back();
  definition.name = spell->skillDescription->name;
  definition.effect = effect.get();
  // This field receives finished text, not a lookup key: the translated phrase followed by the
  // spell's name in quotes.
  definition.productNameLocalizationKey =
      engine::Localization::Translate("tkVendorLearnGeneratedSkill") + " \"" + spell->GetSpellName() + "\"";
  definition.SetProductName(definition.productNameLocalizationKey);
  definition.productIcon = spell->skillDescription->icon;
  definition.isRare = atlas && atlas->IsSpellRare(spell->skillDescription);
  return &definition;
}

const core::ProductDefinition* TraderController::GenerateScroll(core::VendorProductType level,
                                                                const core::ProductDefinition* drawn) {
  const player::ScrollsController* scrolls = player::ScrollsController::Get();
  if (!scrolls) return nullptr;
  const std::vector<const effects::GameEffect*>& generated = scrolls->GetGeneratedScrolls();
  // The first half of the run's scrolls is level 1 and the second half level 2. With 12 scrolls,
  // level 1 draws from indexes 0 to 5 and level 2 from 6 to 11.
  const std::size_t perLevel = generated.size() / 2;
  const std::size_t first = level == core::VendorProductType::randomScrollLvl2 ? perLevel : 0;
  std::vector<std::size_t> pool;
  for (std::size_t i = first; i < first + perLevel && i < generated.size(); ++i) {
    if (std::find(generatedScrols_.begin(), generatedScrols_.end(), generated[i]) == generatedScrols_.end()) pool.push_back(i);
  }
  // Every scroll of this level is already in the stock, so the position is given up.
  if (pool.empty()) return nullptr;
  const std::size_t index = pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
  generatedScrols_.push_back(generated[index]);

  core::ProductDefinition& definition = generatedDefinitions_.emplace_back();
  definition.name = generated[index]->name;
  definition.effect = generated[index];
  // The index counts through the whole list, not within the level, so the name and description
  // belong to the same scroll as the effect.
  definition.productNameLocalizationKey = scrolls->GetScrollEffectName(static_cast<int>(index));
  definition.SetProductName(definition.productNameLocalizationKey);
  definition.productDescriptionLocalizationKey = scrolls->GetScrollEffectDescription(static_cast<int>(index));
  if (drawn) definition.productIcon = drawn->productIcon;
  return &definition;
}

// Fills the stock one position at a time. The three lists are emptied first because the draws
// check them for duplicates. A position that yields no product is skipped, so the stock can end up
// shorter than maxProducts.
void TraderController::GenerateProducts() {
  generatedSkills_.clear();
  generatedScrols_.clear();
  products_.clear();
  if (!vendorSlots_) return;
  // The stock is one slot that gives maxProducts positions.
  for (int position = 0; position < vendorSlots_->maxProducts; ++position) {
    const core::ProductChance* drawn = RandomProduct(vendorSlots_->productList);
    if (!drawn) continue;
    core::ProductChance product;
    product.productType = drawn->productType;
    product.price = drawn->price;
    product.chance = drawn->chance;
    switch (drawn->productType) {
      case core::VendorProductType::randomSkill:
        product.definition = GenerateSkill();
        break;
      case core::VendorProductType::randomScroll:
      case core::VendorProductType::randomScrollLvl2:
        product.definition = GenerateScroll(drawn->productType, drawn->definition);
        break;
      case core::VendorProductType::randomItem:
      case core::VendorProductType::others:
        // A product tied to a hostage is sold only once that hostage has been released.
        if (drawn->definition && (drawn->definition->hostage.empty() || Hostage::IsReleased(drawn->definition->hostage))) {
          auto* definition = const_cast<core::ProductDefinition*>(drawn->definition);
          definition->SetProductName(definition->productNameLocalizationKey);
          product.definition = definition;
        }
        break;
    }
    if (!product.definition) continue;
    if (playerPerks_ && playerPerks_->HavePerk(player::PerkType::trader_cost_reduse)) {
      // The cut is truncated to a whole number before it is taken off. A perk value of 0.25 on a
      // price of 50 gives 12.5, which becomes 12, so the price is 38.
      const float cut = playerPerks_->GetPerkValue(player::PerkType::trader_cost_reduse) * static_cast<float>(product.price);
      product.price -= static_cast<int>(cut);
    }
    products_.push_back(product);
  }
  // Shuffling wins over sorting when both are set.
  if (isShuffleProducts_) {
    std::vector<core::ProductChance> copy = std::move(products_);
    // A moved-from vector has no guaranteed contents, so it is cleared before being filled again.
    products_.clear();
    while (!copy.empty()) {
      const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(copy.size())));
      products_.push_back(copy[index]);
      copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(index));
    }
  } else if (isSortingByName_) {
    // Products with equal names keep the order they were drawn in. The definitions can be read
    // without a test because products lacking one were dropped above.
    std::stable_sort(products_.begin(), products_.end(), [](const core::ProductChance& a, const core::ProductChance& b) {
      return a.definition->GetProductName() < b.definition->GetProductName();
    });
  }
}

void TraderController::CanTrade() {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(soundOpenPanel_);
  TraderPanelController* window = TraderPanelController::Get();
  if (!window) return;
  // While a hypnosis try is still open the hero is shown that panel first. Once the flag is
  // cleared, the next visit opens the ordinary shop.
  if (canHypnose_ && isHypnose_) {
    window->ShowHypnosePanel(*this);
  } else {
    window->SetTrader(*this);
    window->ShowTraderPanel();
  }
}

void TraderController::EndTrade() {
  if (TraderPanelController* window = TraderPanelController::Get()) window->HideTraderPanel(shopProductList_);
}

// Closes the shop and draws a new stock for the same hero; perks, triggers and the hypnosis flag
// stay as InitInteract left them. The window's old list is cleared before the new one is handed
// over, so the two don't mix.
void TraderController::RerollShop() {
  EndTrade();
  listGenerated_ = false;
  OpenSpells();
  GenerateProducts();
  if (TraderPanelController* window = TraderPanelController::Get()) {
    window->gameObject().SetActive(true);
    window->ClearProductList();
  }
  HandListToWindow();
  listGenerated_ = true;
}

void TraderController::OnRebuidLevel(core::RebuildLevelEventArgs* const&) {
  // Each client drops its own subscriptions, but only the master destroys the networked object, so
  // the others go no further.
  ResetTriggers();
  auto& client = realtime::RealtimeClient::Get();
  if (!client.isMasterClient()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) client.Destroy(*view);
}

void TraderController::OnDestroy() {
  // Harmless if the level rebuild has already unhooked the triggers, as hooked_ is then false.
  ResetTriggers();
  if (hostage_ && hostageInitHandler_) hostage_->onHostageInit.Unsubscribe(hostageInitHandler_);
  subs_.Clear();
}

}  // namespace dungeon
