/*
 * Offers the player a few heroes with start perks, shows the one looked at on the stand and passes
 * the pick on. GenerateHeroes builds the offer through UpdateHeroes, fills the icons and shows the
 * first hero after a delay; ShowHero then runs one timed sequence at a time, guarded by
 * animIsRun_. Drawn indices are kept in NetworkPrefs, where a negative value means not drawn, so
 * an offer outside a tournament is rebuilt from them until a reroll clears them. SetCurrentHero
 * reports the pick to the hero manager and the event bus, while Confirm asks the hub to create the
 * hero.
 */
#include "src/items/SelectHeroController.h"

#include <algorithm>
#include <exception>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/effects/fx/HeroSelectFxController.h"
#include "src/heroes/AtlasController.h"
#include "src/heroes/HeroPlace.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesMap.h"
#include "src/items/HeroIcon.h"
#include "src/items/HeroInfoPanelController.h"
#include "src/items/SelectHeroEvents.h"
#include "src/net/rooms/CitadelManager.h"
#include "src/net/rooms/GameSearcher.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/player/roster/HeroManager.h"
#include "src/settings/SoundInstanceEvent.h"
#include "src/ui/GameMenuActiveEvent.h"
#include "src/ui/gamepad/HeroInfoTooltip.h"

namespace items {
namespace {

using backend::NetworkPrefs;

constexpr int kKnownCardState = 2;
constexpr float kFirstHeroDelay = 2.0f;

std::string HeroIndexKey(int slot) { return "HeroIndex_" + std::to_string(slot); }

// A uniform index below count; one choice takes no draw from the game's shared stream.
int DrawIndex(std::size_t count) { return count > 1 ? engine::Random::Range(0, static_cast<int>(count)) : 0; }

// Compares the asset itself, not its name; CheckDuplicates is the one that compares names.
bool Holds(const perks::GenetatedHero& hero, const perks::HeroStartPerk* perk) {
  return std::any_of(hero.startPerks.begin(), hero.startPerks.end(), [perk](const auto& held) { return held.get() == perk; });
}

// The perks of the list a hero may get: the general ones and its own.
SelectHeroController::Perks ForHero(const SelectHeroController::Perks& perks, const core::HeroDefinition& hero) {
  // Keeps the order of the given list, since stored perk indices are positions in the result. Null
  // entries are dropped here, so callers may use the perks unchecked.
  SelectHeroController::Perks fit;
  for (const auto& perk : perks) {
    if (perk && (perk->perkOwner.empty() || perk->perkOwner == hero.name)) fit.push_back(perk);
  }
  return fit;
}

// Takes out the first match only and does nothing when the perk is not in the list.
void Remove(SelectHeroController::Perks& perks, const perks::HeroStartPerk* perk) {
  const auto it = std::find_if(perks.begin(), perks.end(), [perk](const auto& p) { return p.get() == perk; });
  if (it != perks.end()) perks.erase(it);
}

// The catalogue's heroes the player has: those the roster owns (the run spawns the roster's
// current hero), else the catalogue's open ones.
std::vector<const core::HeroDefinition*> OfferableHeroes() {
  // Both sources are lists whose order matters: a stored hero index is a position in what this
  // returns.
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  if (!roster) return core::HeroesMap::Get().GetOpenHeroes();
  std::vector<const core::HeroDefinition*> owned;
  for (const core::HeroDefinition& hero : core::HeroesMap::Get().definitions) {
    if (roster->GetHeroDataByName(hero.nameLocalizationKey)) owned.push_back(&hero);
  }
  return owned;
}

void PublishOpenCards() {
  core::OpenCardsEventArgs args;
  core::GlobalEventManager::Get().GetEvent<core::OpenCardsEvent>().Publish(&args);
}

void PublishSound(const char* name) {
  core::SoundInstanceEventArgs args(name);
  core::GlobalEventManager::Get().GetEvent<core::SoundInstanceEvent>().Publish(&args);
}

// A pool that fails to load gives null instead of stopping Awake; UpdateHeroes treats null as an
// empty list and offers heroes without those perks.
const perks::HeroStartPerksMap* ShippedPool(const char* path) {
  try {
    return &perks::HeroStartPerksMap::LoadPool(path);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("SelectHeroController: no start perks to offer: ") + error.what());
    return nullptr;
  }
}

}  // namespace

void SelectHeroController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &SelectHeroController::canvasGroup_);
  t.Widget("Window/Frame/Heroes", &SelectHeroController::heroesRow_);
  t.Widget("Window/Frame/Info", &SelectHeroController::heroInfoPanelController_);
  t.Widget("Window/Frame/Reroll", &SelectHeroController::rerollButton_);
  t.Widget("Window/Frame/Choose", &SelectHeroController::chooseBtn_);
  t.Click("Window/Frame/Reroll", &SelectHeroController::RerollHeroes);
  t.Click("Window/Frame/Choose", &SelectHeroController::Confirm);
}

// Slot 1, perk 0 gives "PerkIndex10".
std::string SelectHeroController::PerkIndexKey(int slot, int perk) { return "PerkIndex" + std::to_string(slot) + std::to_string(perk); }

void SelectHeroController::ClearStoredOffer() {
  // Every perk slot a pick may have written, so a lowered count leaves none stale.
  const int perkSlots = std::max(NetworkPrefs::GetInt("StartPerksCount", 1), 2);
  // Writes -1 rather than removing the keys. HasKey therefore still answers true afterwards, and
  // UpdateHeroes must also test the value: for perks it is the stored < 0 case that draws the new
  // ones. With a count of 3 the perk keys 0 to 2 of each slot are reset, with a count of 1 the
  // keys 0 and 1.
  for (int i = 0; i < kOfferSlots; ++i) {
    NetworkPrefs::SetInt(HeroIndexKey(i), -1);
    for (int j = 0; j < perkSlots; ++j) NetworkPrefs::SetInt(PerkIndexKey(i, j), -1);
  }
}

void SelectHeroController::Awake() {
  // Icons are collected in child order, and icon k later shows offer k, so the order of the row in
  // the layout sets the order of the offer. Children without a HeroIcon are passed over.
  for (int i = 0; i < heroesRow_->childCount(); ++i) {
    if (auto* icon = heroesRow_->GetChild(i).gameObject().GetComponent<HeroIcon>()) {
      icon->set_selectHeroController(this);
      heroIcons_.push_back(icon);
    }
  }
  subs_.Add<core::GameMenuActiveEvent>(this, &SelectHeroController::OnGameMenuChangeActive);
  // Pools given through SetStartPerksMaps before this point are kept; only a missing one is
  // loaded.
  if (!heroStartPerksMap_) heroStartPerksMap_ = ShippedPool("perks/HeroPickStartPerks.json");
  if (!tournamentStartPerksMap_) tournamentStartPerksMap_ = ShippedPool("perks/TournamentStartPerks.json");
  startPerksCount_ = NetworkPrefs::GetInt("StartPerksCount", 1);
  // The count minus one is used as a perk index in UpdateHeroes, so anything below 1 would ask for
  // a key that is never written.
  if (startPerksCount_ < 1) {
    engine::Log::Error("SelectHeroController: StartPerksCount " + std::to_string(startPerksCount_) + " read as 1");
    startPerksCount_ = 1;
  }
  if (!NetworkPrefs::HasKey("HeroRerollsCount")) NetworkPrefs::SetInt("HeroRerollsCount", 1);
  maxRerollsCount_ = NetworkPrefs::GetInt("HeroRerollsCount", 1);
  // A stored 0 is kept, so used-up rerolls stay used up after a restart of the screen. A missing
  // or negative value refills to the maximum.
  if (NetworkPrefs::HasKey("HeroesRerolls") && NetworkPrefs::GetInt("HeroesRerolls") >= 0) {
    rerollCount_ = NetworkPrefs::GetInt("HeroesRerolls");
  } else {
    rerollCount_ = maxRerollsCount_;
    NetworkPrefs::SetInt("HeroesRerolls", rerollCount_);
  }
  rerollButton_->gameObject().SetActive(rerollCount_ > 0);
  canvasGroup_->SetShown(false);
  heroInfoPanelController_->Hide();
}

// The maps are borrowed and must outlive their use here. Changing them leaves the current offer as
// it is; the next UpdateHeroes reads them.
void SelectHeroController::SetStartPerksMaps(const perks::HeroStartPerksMap* normal, const perks::HeroStartPerksMap* tournament) {
  heroStartPerksMap_ = normal;
  tournamentStartPerksMap_ = tournament;
}

// With no searcher around the game counts as a normal one.
bool SelectHeroController::IsTournament() const {
  const net::GameSearcher* searcher = engine::Singleton<net::GameSearcher>::Get();
  return searcher && searcher->isTournament();
}

void SelectHeroController::GenerateHeroes() {
  // The camera is the stand's own (HeroPlace), shown with the stand.
  UpdateHeroes();
  // The icons are filled at once, while the first model waits for the delay below.
  UpdateHeroesIcons();
  // A second offer in a row shows its first hero once.
  if (firstShow_) StopCoroutine(firstShow_);
  firstShow_ = StartCoroutine([](SelectHeroController* self) -> engine::Routine {
    co_await engine::WaitForSeconds{kFirstHeroDelay};
    self->ShowHero(0);
  }(this));
}

// Builds generatedHeroes_ slot by slot, replaying stored indices where it can and drawing the
// rest. An index that no longer fits throws the whole offer away and starts over through
// RerollForFree, which calls back into this method.
void SelectHeroController::UpdateHeroes() {
  const bool tournament = IsTournament();
  const Perks none;
  const Perks& authored = heroStartPerksMap_ ? heroStartPerksMap_->perks : none;
  const Perks& tournamentPerks = tournamentStartPerksMap_ ? tournamentStartPerksMap_->perks : none;
  openPerks_.clear();
  if (const heroes::AtlasController* atlas = heroes::AtlasController::Get()) {
    for (const auto& perk : authored) {
      if (perk && atlas->CanUseStartPerk(*perk)) openPerks_.push_back(perk);
    }
  } else {
    engine::Log::Error("SelectHeroController: no atlas tells the open start perks; the heroes come without");
  }
  generatedHeroes_.clear();
  std::vector<const core::HeroDefinition*> heroes = OfferableHeroes();
  // A working copy shared by the slots: a perk drawn for one hero is removed from it, so later
  // heroes do not draw the same one. A tournament hero draws from the full tournament list
  // instead.
  Perks pool = tournament ? tournamentPerks : openPerks_;

  // Fewer heroes than slots give a shorter offer, and UpdateHeroesIcons closes the icons left
  // over.
  for (int i = 0; i < kOfferSlots && !heroes.empty(); ++i) {
    const int remaining = static_cast<int>(heroes.size());
    int heroIndex = 0;
    // An index counts within the heroes still left, not the full list. With A, B, C, D and stored
    // indices 1 and 1, slot 0 takes B, and slot 1 takes C from A, C, D. Tournament offers are
    // drawn each time.
    if (!tournament && NetworkPrefs::HasKey(HeroIndexKey(i)) && NetworkPrefs::GetInt(HeroIndexKey(i)) >= 0) {
      heroIndex = NetworkPrefs::GetInt(HeroIndexKey(i));
    } else {
      heroIndex = DrawIndex(heroes.size());
      NetworkPrefs::SetInt(HeroIndexKey(i), heroIndex);
    }
    if (heroIndex >= remaining) {
      engine::Log::Warning("SelectHeroController: stored hero " + std::to_string(heroIndex) + " of slot " + std::to_string(i) +
                           " no longer fits; the offer is drawn anew");
      // The nested call has already built a complete new offer in generatedHeroes_, so this pass
      // must end here; going on would append its heroes to that offer.
      return RerollForFree();
    }
    perks::GenetatedHero offered{heroes[static_cast<std::size_t>(heroIndex)], {}};
    heroes.erase(heroes.begin() + heroIndex);
    const core::HeroDefinition& hero = *offered.heroDefinition;
    Perks candidates = tournament ? tournamentPerks : ForHero(pool, hero);

    // Looks only at the key of the last wanted perk. If the count was raised since the offer was
    // stored, that key is missing and all perks of the slot are drawn again.
    if (tournament || !NetworkPrefs::HasKey(PerkIndexKey(i, startPerksCount_ - 1))) {
      const std::size_t wanted = tournament ? 1 : static_cast<std::size_t>(startPerksCount_);
      // Ends with fewer perks than wanted when the candidates run out. Each turn removes one
      // candidate, so the loop cannot run forever.
      while (offered.startPerks.size() < wanted && !candidates.empty()) {
        const int index = DrawIndex(candidates.size());
        const auto perk = candidates[static_cast<std::size_t>(index)];
        if (Holds(offered, perk.get())) {
          // The same asset twice in a list: drawn again from the rest.
          candidates.erase(candidates.begin() + index);
          continue;
        }
        // The key number is the count of perks held so far, so it has to be written before the
        // perk is added.
        NetworkPrefs::SetInt(PerkIndexKey(i, static_cast<int>(offered.startPerks.size())), index);
        offered.startPerks.push_back(perk);
        candidates.erase(candidates.begin() + index);
        Remove(pool, perk.get());
      }
      PublishOpenCards();
    } else {
      for (int j = 0; j < startPerksCount_; ++j) {
        const int stored = NetworkPrefs::GetInt(PerkIndexKey(i, j), -1);
        if (stored < 0) {
          if (candidates.empty()) continue;
          const int index = DrawIndex(candidates.size());
          const auto perk = candidates[static_cast<std::size_t>(index)];
          if (Holds(offered, perk.get())) continue;
          NetworkPrefs::SetInt(PerkIndexKey(i, j), index);
          offered.startPerks.push_back(perk);
          candidates.erase(candidates.begin() + index);
          Remove(pool, perk.get());
          const heroes::AtlasController* atlas = heroes::AtlasController::Get();
          // The event is skipped only when the atlas reports the perk's card in the known state;
          // without an atlas it is sent.
          if (!atlas || atlas->GetStartPerkCardState(*perk) != kKnownCardState) PublishOpenCards();
        } else if (stored < static_cast<int>(candidates.size())) {
          offered.startPerks.push_back(candidates[static_cast<std::size_t>(stored)]);
        } else {
          // An index past the open candidates is looked up among all authored perks that suit the
          // hero, open or not. With 3 candidates and 6 authored ones, a stored 4 takes the
          // authored entry 4, while a stored 7 fits neither and the offer is redrawn.
          const Perks fit = ForHero(authored, hero);
          if (stored >= static_cast<int>(fit.size())) {
            engine::Log::Warning("SelectHeroController: stored perk " + std::to_string(stored) + " of slot " + std::to_string(i) +
                                 " no longer fits; the offer is drawn anew");
            return RerollForFree();
          }
          offered.startPerks.push_back(fit[static_cast<std::size_t>(stored)]);
        }
      }
    }
    generatedHeroes_.push_back(std::move(offered));
  }
  // A single perk per hero cannot repeat, so the check is left out then.
  if (startPerksCount_ > 1) CheckDuplicates();
}

void SelectHeroController::RerollForFree() {
  // RerollHeroes takes one off again, so the player's count ends where it was. The extra one also
  // lets the reroll go through at 0: 0 becomes 1, the offer is redrawn, and the count returns to
  // 0.
  ++rerollCount_;
  RerollHeroes();
}

void SelectHeroController::CheckDuplicates() {
  // A redraw leads back here through UpdateHeroes, so this limit is what ends the nesting when the
  // pool keeps giving twins. An offer without twins sets the counter back to 0.
  if (checkCount_ >= kMaxChecksCount) return;
  ++checkCount_;
  // Compares the names of the first two perks, so two separate assets with the same name count as
  // twins too.
  const bool twice = std::any_of(generatedHeroes_.begin(), generatedHeroes_.end(), [](const perks::GenetatedHero& hero) {
    return hero.startPerks.size() >= 2 && hero.startPerks[0] && hero.startPerks[1] && hero.startPerks[0]->name == hero.startPerks[1]->name;
  });
  if (twice) {
    RerollForFree();
  } else {
    checkCount_ = 0;
  }
}

void SelectHeroController::UpdateHeroesIcons() {
  for (std::size_t k = 0; k < heroIcons_.size(); ++k) {
    if (k < generatedHeroes_.size()) {
      const core::HeroDefinition& hero = *generatedHeroes_[k].heroDefinition;
      heroIcons_[k]->SetHero(static_cast<int>(k), hero.nameLocalizationKey, hero.icon);
    } else {
      // The index -1 is one that ShowHero refuses, so a closed slot cannot be shown.
      heroIcons_[k]->SetHero(-1, "", closeSlotSprite_);
    }
  }
}

void SelectHeroController::RerollHeroes() {
  if (rerollCount_ > 0) {
    // The stored indices have to go first, or UpdateHeroes would replay the old offer.
    ClearStoredOffer();
    UpdateHeroes();
    UpdateHeroesIcons();
    ShowHero(0);
  }
  // Lowered after the redraw, since a redraw may itself call RerollForFree, which raises and
  // lowers the same count. The stored value is what the next Awake starts from.
  --rerollCount_;
  NetworkPrefs::SetInt("HeroesRerolls", rerollCount_);
  if (rerollCount_ < 1) {
    rerollButton_->gameObject().SetActive(false);
    if (auto* tooltip = rerollButton_->gameObject().GetComponent<ui::HeroInfoTooltip>()) tooltip->HideTooltip();
  }
}

void SelectHeroController::Show() {
  // The window changes first because SetModelTurning asks IsOpen, which reads its alpha; Hide
  // keeps the same order.
  canvasGroup_->SetShown(true);
  heroInfoPanelController_->Show();
  SetModelTurning();
  core::GlobalEventManager::Get().GetEvent<core::ChoseHeroWindowActivityEvent>().Publish(true);
}

void SelectHeroController::Hide() {
  engine::EventSystem::current().SetSelectedGameObject(nullptr);
  canvasGroup_->SetShown(false);
  heroInfoPanelController_->Hide();
  SetModelTurning();
  if (engine::GameObject* model = ShownModel()) {
    // The model stays on the stand after the window closes, so its selection effect is stopped by
    // hand.
    if (auto* fx = model->GetComponent<effects::HeroSelectFxController>()) fx->ForceStopFx();
    PublishSound("HeroSelecting");
  }
  core::GlobalEventManager::Get().GetEvent<core::ChoseHeroWindowActivityEvent>().Publish(false);
}

bool SelectHeroController::IsOpen() const { return canvasGroup_ && canvasGroup_->alpha() > 0; }

bool SelectHeroController::ShowHero(int index) {
  // False means the request was dropped, not queued: a sequence is still running or the index is
  // outside the offer. The flag is set before the coroutine starts, so a second call cannot slip
  // in between.
  if (animIsRun_ || index < 0 || index >= static_cast<int>(generatedHeroes_.size())) return false;
  animIsRun_ = true;
  chooseBtn_->set_interactable(false);
  StartCoroutine(ShowHeroSequence(index));
  return true;
}

engine::Routine SelectHeroController::ShowHeroSequence(int index) {
  if (ShownModel()) PublishSound("HeroSelecting");
  // Set before the wait, so SetCurrentHero already refers to the new hero while its model is still
  // to come.
  selectedHeroNum_ = index;
  for (HeroIcon* icon : heroIcons_) icon->Deselect();
  if (index < static_cast<int>(heroIcons_.size())) heroIcons_[static_cast<std::size_t>(index)]->Select();
  co_await engine::WaitForSeconds{kShowDelay};

  const perks::GenetatedHero& offered = generatedHeroes_[static_cast<std::size_t>(selectedHeroNum_)];
  // The stand builds the model of the roster's record of the hero.
  heroes::HeroesController* roster = heroes::HeroesController::Get();
  player::HeroData* record = roster ? roster->GetHeroDataByName(offered.heroDefinition->nameLocalizationKey) : nullptr;
  if (record) {
    core::GlobalEventManager::Get().GetEvent<heroes::OnHeroSelectEvent>().Publish(record);
  } else {
    engine::Log::Error("SelectHeroController: the roster holds no " + offered.heroDefinition->name + " to stand");
  }
  heroInfoPanelController_->UpdateHeroInfo(offered);
  float glow = 0;
  // Looked up again after the select event, as that event is what asks the stand for another
  // model. Without a model or effect the glow stays 0 and the wait below adds no time.
  if (engine::GameObject* model = ShownModel()) {
    if (auto* fx = model->GetComponent<effects::HeroSelectFxController>()) {
      fx->ShowFx();
      glow = fx->fxDuration();
    }
  }
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("selectHero");
  co_await engine::WaitForSeconds{glow};

  animIsRun_ = false;
  // The offer is indexed again instead of using the reference from before the wait: a reroll
  // during the wait rebuilds generatedHeroes_ and would leave that reference dangling.
  onHeroSet.Emit(selectedHeroNum_, generatedHeroes_[static_cast<std::size_t>(selectedHeroNum_)]);
  chooseBtn_->set_interactable(true);
}

void SelectHeroController::OnGameMenuChangeActive(const bool& active) {
  engine::Log::Info("OnGameMenuChangeActive: " + std::string(active ? "true" : "false"));
  isGameMenuActive_ = active;
  SetModelTurning();
}

// Called whenever the window or the game menu changes, since both decide: the model may turn only
// with the window open and the menu closed.
void SelectHeroController::SetModelTurning() {
  // The stand turns its model with the held mouse while it may.
  core::GlobalEventManager::Get().GetEvent<heroes::CanRotateHeroModelEvent>().Publish(IsOpen() && !isGameMenuActive_);
}

engine::GameObject* SelectHeroController::ShownModel() {
  // The stand is found by its object name on each call, so nothing is cached that a scene change
  // could invalidate. Null means no stand, no HeroPlace on it or no model, and callers check for
  // it.
  engine::GameObject* stand = engine::GameObject::Find("HeroPlace");
  const heroes::HeroPlace* place = stand ? stand->GetComponent<heroes::HeroPlace>() : nullptr;
  return place ? place->curHero() : nullptr;
}

void SelectHeroController::SetCurrentHero() {
  if (generatedHeroes_.empty()) return;
  const perks::GenetatedHero& picked = generatedHeroes_[static_cast<std::size_t>(selectedHeroNum_)];
  if (player::HeroManager* manager = player::HeroManager::Get()) {
    // The manager receives the hero together with the drawn perks; the event further down carries
    // only the roster record and skin name.
    manager->SetHeroPicked(picked);
  } else {
    engine::Log::Error("SelectHeroController: no hero manager keeps the pick of " + picked.heroDefinition->name);
  }
  heroes::HeroesController* roster = heroes::HeroesController::Get();
  player::HeroData* hero = roster ? roster->GetHeroDataByName(picked.heroDefinition->nameLocalizationKey) : nullptr;
  if (!hero) {
    engine::Log::Error("SelectHeroController: the roster owns no hero named " + picked.heroDefinition->nameLocalizationKey);
    return;
  }
  // The arguments live on this stack frame, so a listener must copy what it wants to keep beyond
  // the call.
  heroes::OnHeroChooseEventArgs chosen{hero, hero->config->GetSkinName(hero->currentSkin)};
  core::GlobalEventManager::Get().GetEvent<heroes::OnHeroChooseEvent>().Publish(&chosen);
}

void SelectHeroController::Confirm() {
  // A press during the show sequence is ignored here as well, so a call that does not come from
  // the disabled button is held back too.
  if (animIsRun_) return;
  if (net::CitadelManager* hub = engine::Singleton<net::CitadelManager>::Get()) {
    hub->CreateSelectedHero();
  } else {
    engine::Log::Error("SelectHeroController: no hub to take the hero");
  }
}

}  // namespace items
