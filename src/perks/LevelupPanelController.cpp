/*
 * Holds the shared pools of open and taken perks, composes offers from them and turns a pick into
 * pool, save and event changes. Awake writes the lock flags and fills the pools, on which offers,
 * start effects and LoadPerks then rely. A level-up offer runs from GenerateButtons through the
 * icon, prerequisite and random steps into SpawnRoutine, whose buttons call back into
 * OnEffectApply. Blessing offers build their own entries and join at SpawnRoutine. Entries are
 * compared by table address or by effect, so the tables must outlive the pools.
 */
#include "src/perks/LevelupPanelController.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/UiBuilder.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/LevelUpEffect.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/perks/HeroPerksPanel.h"
#include "src/perks/LevelUpTables.h"
#include "src/perks/LevelupButtonController.h"
#include "src/perks/PerkApplyEvent.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameManager.h"
#include "src/run/LevelProgressSave.h"
#include "src/skills/SkillEvents.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellDatabase.h"

namespace perks {
namespace {

using Entries = LevelupPanelController::Entries;

struct LevelupPools {
  // An unlocked effect authored three times has three elements here, and each pick takes one out;
  // the pointers belong to the level-up tables.
  Entries levelUpEffects;
  Entries newbieEffects;
  Entries applyedEffects;
  // Grows with each random draw until ClearCurrentLvlUpEffects; its size decides when offers stop
  // using the newcomer pool.
  Entries currentLvlUpEffects;
  const core::LevelUpEffect* currentBlessingEffect = nullptr;
};

LevelupPools& Pools() { return engine::ClientStatic<LevelupPools>(); }

// Matches by effect, not by entry address, so an entry of another table with the same effect also
// uses up a copy. Just the first match goes: of three copies, two stay open.
void RemoveFirstWithStats(Entries& pool, const effects::GameEffect* effect) {
  const auto it = std::find_if(pool.begin(), pool.end(), [&](const core::LevelUpEffect* e) { return e->stats == effect; });
  if (it != pool.end()) pool.erase(it);
}

const core::LevelUpEffect* FirstNamed(const Entries& pool, const std::string& effectName) {
  const auto it = std::find_if(pool.begin(), pool.end(), [&](const core::LevelUpEffect* e) { return e->stats->effectName == effectName; });
  return it == pool.end() ? nullptr : *it;
}

// The result points into the table itself, so the table must outlive it.
const core::LevelUpEffect* FirstNamed(const std::vector<core::LevelUpEffect>& table, const std::string& effectName) {
  const auto it = std::find_if(table.begin(), table.end(), [&](const core::LevelUpEffect& e) { return e.stats->effectName == effectName; });
  return it == table.end() ? nullptr : &*it;
}

void Announce(const core::LevelUpEffect& entry, bool isNew) {
  core::GlobalEventManager::Get().GetEvent<PerkApplyEvent>().Publish(
      PerkApplyEventArgs{entry.stats->effectName, entry.stats->effectDescription, entry.icon, isNew});
}

// Without a current hero this does nothing, and the caller is not told.
void ApplyToLocalHero(const core::LevelUpEffect& entry) {
  if (engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer()) entry.stats->Apply(*hero, nullptr, nullptr, {});
}

int CountWithStats(const Entries& pool, const effects::GameEffect* effect) {
  return static_cast<int>(std::count_if(pool.begin(), pool.end(), [&](const core::LevelUpEffect* e) { return e->stats == effect; }));
}

}  // namespace

LevelupPanelController* LevelupPanelController::Get() { return engine::Singleton<LevelupPanelController>::Get(); }

// These accessors return the live pools: a caller looping over one must not pick a perk meanwhile,
// since the erase invalidates its iterators.
const Entries& LevelupPanelController::levelUpEffects() { return Pools().levelUpEffects; }
const Entries& LevelupPanelController::newbieEffects() { return Pools().newbieEffects; }
const Entries& LevelupPanelController::applyedEffects() { return Pools().applyedEffects; }
const Entries& LevelupPanelController::currentLvlUpEffects() { return Pools().currentLvlUpEffects; }
const core::LevelUpEffect* LevelupPanelController::currentBlessingEffect() { return Pools().currentBlessingEffect; }
void LevelupPanelController::ClearCurrentLvlUpEffects() { Pools().currentLvlUpEffects.clear(); }
void LevelupPanelController::ClearCurrentBlessingEffect() { Pools().currentBlessingEffect = nullptr; }

// The pools keep addresses from whichever tables were in use at set-up; changing tables later
// would leave them pointing into the earlier ones.
const LevelUpTables& LevelupPanelController::Tables() const { return tables_ ? *tables_ : LevelUpTables::Get(); }

void LevelupPanelController::Awake() {
  // The level-up window's choice, built first, is the one the run reaches; the jinn's and the girl's
  // panels hold their own buttons over the same pools.
  engine::Ref<LevelupPanelController>& remembered = engine::Singleton<LevelupPanelController>::Remembered();
  if (!remembered) remembered = this;
  subs_.Add<core::OnStartSkillAmplifyApplyEffect>(this, &LevelupPanelController::OnPerkSkillEffect);
  try {
    // Must precede SetPanel, which fills the open pool by the lock flags written here.
    InitEffects();
    SetPanel();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Level-up: the tables are not read; no perks are offered: ") + error.what());
    return;
  }
  engine::Log::Info("Level-up panel: " + std::to_string(levelUpEffects().size()) + " perks open");
}

void LevelupPanelController::InitEffects() {
  for (const core::LevelUpEffect& entry : Tables().full.levlUpEffects) {
    if (entry.isLock) core::GameEffectsMap::LockEffect(entry.stats->effectName);
  }
}

void LevelupPanelController::SetPanel() {
  levels_ = 0;
  SetEffects();
  LevelupPools& pools = Pools();
  for (const core::LevelUpEffect* entry : pools.levelUpEffects) {
    const bool known = std::any_of(countOfEffects_.begin(), countOfEffects_.end(), [&](const auto& c) { return c.first == entry; });
    // Stores how many copies the effect has at set-up, the base for GetEffectLevel. An entry
    // already counted keeps its first number when SetPanel runs again.
    if (!known) countOfEffects_.emplace_back(entry, CountWithStats(pools.levelUpEffects, entry->stats));
  }
}

// Rebuilds pools that all panels share, so perks marked as taken before this call are forgotten.
// The offered entries and the blessing's entry are left alone; they have their own clear methods.
void LevelupPanelController::SetEffects() {
  LevelupPools& pools = Pools();
  pools.applyedEffects.clear();
  pools.levelUpEffects.clear();
  pools.newbieEffects.clear();
  for (const core::LevelUpEffect& entry : Tables().full.levlUpEffects) {
    // The flag decides, not the authored isLock, so an entry authored locked is offered once its
    // flag is lifted.
    if (!core::GameEffectsMap::IsEffectLock(entry.stats->effectName)) pools.levelUpEffects.push_back(&entry);
  }
  for (const core::LevelUpEffect& entry : Tables().newcomer.levlUpEffects) {
    if (entry.isLock) continue;
    const auto open = std::find_if(pools.levelUpEffects.begin(), pools.levelUpEffects.end(),
                                   [&](const core::LevelUpEffect* e) { return e->stats == entry.stats; });
    // Stores the full table's entry in place of the newcomer one, so that address comparisons and
    // the effect level work alike for both pools. A newcomer effect that is not open is left out.
    if (open != pools.levelUpEffects.end()) pools.newbieEffects.push_back(*open);
  }
}

int LevelupPanelController::GetEffectLevel(const core::LevelUpEffect& entry) const {
  const auto it = std::find_if(countOfEffects_.begin(), countOfEffects_.end(), [&](const auto& c) { return c.first == &entry; });
  if (it == countOfEffects_.end()) return -1;
  // Copies at set-up minus copies still open: with three authored and one left, the level is 2.
  return it->second - CountWithStats(levelUpEffects(), entry.stats);
}

bool LevelupPanelController::UsesNewbiePool(std::size_t minimumNewbies) const {
  const LevelupPools& pools = Pools();
  // Draws of three bring the offered count to 3, 6 and 9, so the first three offers pass the limit
  // of 6 and the fourth takes the open pool, unless the count was cleared in between.
  return core::WorldsData::GetWorldNumber() == 0 && backend::NetworkPrefs::GetInt("IsNotNewbie") != 1 &&
         pools.currentLvlUpEffects.size() <= kNewbieOfferLimit && pools.newbieEffects.size() >= minimumNewbies;
}

// Keeps the first entry of each icon in pool order. Below three distinct icons the whole source is
// returned, repeats included: icons A, A, B give two, so all three entries stay in.
Entries LevelupPanelController::PickOffer(const Entries& source) const {
  Entries distinct;
  for (const core::LevelUpEffect* entry : source) {
    const bool iconTaken = std::any_of(distinct.begin(), distinct.end(), [&](const core::LevelUpEffect* e) { return e->icon == entry->icon; });
    if (!iconTaken) distinct.push_back(entry);
  }
  return distinct.size() < 3 ? source : distinct;
}

void LevelupPanelController::GenerateButtons() {
  const Entries& source = UsesNewbiePool(3) ? newbieEffects() : levelUpEffects();
  const Entries offer = PickOffer(source);
  // Returns before SpawnButtons, so buttons already on the panel stay as they are.
  if (offer.empty()) {
    engine::Log::Info("level == 0");
    levels_ = 0;
    return;
  }
  SpawnButtons(offer);
}

Entries LevelupPanelController::GetNotBlockedEffects(const std::optional<Entries>& list) const {
  // One newcomer entry is enough here, whereas GenerateButtons asks for three; the blessing needs
  // a single open perk beside its two fixed kinds.
  const Entries& source = list ? *list : (UsesNewbiePool(1) ? newbieEffects() : levelUpEffects());
  const Entries& taken = applyedEffects();
  Entries open;
  for (const core::LevelUpEffect* entry : source) {
    if (std::find(open.begin(), open.end(), entry) != open.end()) continue;
    // Despite its name, blockEffect is a prerequisite: the entry opens once an effect of that name
    // is in the taken list. An entry without one is open from the start.
    const bool allowed = !entry->blockEffect ||
                         std::any_of(taken.begin(), taken.end(), [&](const core::LevelUpEffect* e) {
                           return e->stats->effectName == entry->blockEffect->effectName;
                         });
    if (allowed) open.push_back(entry);
  }
  return open;
}

Entries LevelupPanelController::GetRandomEffects(const Entries& list) const {
  LevelupPools& pools = Pools();
  Entries left = list;
  // The blessing's third choice stays out of normal draws until ClearCurrentBlessingEffect.
  if (pools.currentBlessingEffect) std::erase(left, pools.currentBlessingEffect);
  Entries drawn;
  while (!left.empty() && static_cast<int>(drawn.size()) < buttonCount_) {
    // The number is used directly as an index, so Range has to exclude its upper bound. Erasing
    // the drawn element below prevents repeats, and a list shorter than buttonCount_ simply gives
    // fewer entries.
    const int index = engine::Random::Range(0, static_cast<int>(left.size()));
    drawn.push_back(left[static_cast<std::size_t>(index)]);
    pools.currentLvlUpEffects.push_back(left[static_cast<std::size_t>(index)]);
    left.erase(left.begin() + index);
  }
  return drawn;
}

// The list must not be generatedEffects_ itself, which is emptied before the list is read.
void LevelupPanelController::SpawnButtons(const Entries& list) {
  Clear();
  generatedEffects_.clear();
  const Entries open = GetNotBlockedEffects(list);
  if (!backend::TutorialManager::IsPassed()) {
    // Until the tutorial is passed, the offer is each open entry whose effect the tutorial table
    // holds, in list order: nothing is drawn at random, capped at buttonCount_, counted as offered
    // or saved.
    for (const core::LevelUpEffect* entry : open) {
      const auto& tutorial = Tables().tutorial.levlUpEffects;
      const bool inTutorial = std::any_of(tutorial.begin(), tutorial.end(), [&](const core::LevelUpEffect& t) { return t.stats == entry->stats; });
      if (inTutorial && std::find(generatedEffects_.begin(), generatedEffects_.end(), entry) == generatedEffects_.end()) {
        generatedEffects_.push_back(entry);
      }
    }
  } else {
    generatedEffects_ = GetRandomEffects(open);
    // Only the level-up window's offer is the run's to restore; the girl's start perks are not.
    if (engine::Singleton<LevelupPanelController>::Remembered().get() == this) {
      std::vector<std::string> names;
      for (const core::LevelUpEffect* entry : generatedEffects_) names.push_back(entry->stats->effectName);
      run::LevelProgressSave::SaveLvlUpPerks(names);
    }
  }
  // On an inactive panel the offer is still kept in generatedEffects_, but no buttons are made.
  if (gameObject().activeInHierarchy()) spawning_ = StartCoroutine(SpawnRoutine(generatedEffects_, false));
}

void LevelupPanelController::Clear() {
  // The routine has to stop before the children go, or it would keep adding the old offer's
  // remaining buttons to the emptied panel.
  if (spawning_) StopCoroutine(spawning_);
  spawning_ = {};
  engine::UiBuilder::Clear(transform());
  LevelupButtonController::EndReveals();
}

// Takes the offer by value because the routine outlives the call that started it, and
// generatedEffects_ may be replaced while it waits.
engine::Routine LevelupPanelController::SpawnRoutine(Entries offer, bool blessing) {
  const std::vector<skills::UISpellInfo>* spells = nullptr;
  try {
    spells = &skills::UISpellDatabase::Get().spells();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Level-up: the spell records are not read; perk skills show as plain perks: ") + error.what());
  }
  for (std::size_t position = 0; position < offer.size(); ++position) {
    const core::LevelUpEffect& entry = *offer[position];
    engine::GameObject* go = engine::Layouts::Instantiate(kButtonLayout, &transform());
    auto* button = go ? go->GetComponent<LevelupButtonController>() : nullptr;
    if (!button) {
      engine::Log::Error("Level-up: the perk button layout has no button; the offer shows no buttons");
      co_return;
    }
    // Named by place, so that the window's record tells the three apart.
    go->set_name("Perk" + std::to_string(position + 1));
    button->HideAllBacks();
    button->ShowBack(static_cast<int>(position));
    button->ClearSlots();
    button->SetOnApplyEffect([this](const core::LevelUpEffect& picked) { OnEffectApply(picked); });
    // Stays null for a perk without a skill, for unread spell records and for a skill with no
    // record; the button then gets no passive spell.
    const skills::UISpellInfo* spell =
        spells && entry.skillDescripton ? skills::UISpellDatabase::FindByDescription(*spells, entry.skillDescripton) : nullptr;
    if (spell) button->SetPassiveSpell(spell->ID, spell->nameLocalizationKey);
    button->SetBlessing(blessing);
    button->SetEffect(entry);
    button->SetAnimation(levelUpEffects(), kRevealSeconds);
    button->SetLastSlot(position + 1 == offer.size());
    button->StartAnimation();
    // Staggers the reveals: three buttons start at about 0, 0.5 and 1 second, and the routine ends
    // after 1.5.
    co_await engine::WaitForSeconds{kRevealSeconds};
  }
  spawning_ = {};
}

void LevelupPanelController::RerollPerks() {
  Clear();
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  const auto* skills = hero ? hero->GetComponent<skills::SkillController>() : nullptr;
  Entries candidates;
  for (const core::LevelUpEffect* entry : levelUpEffects()) {
    const bool active = skills && entry->skillDescripton && skills->IsPassiveSkillActive(entry->skillDescripton);
    if (!active && std::find(candidates.begin(), candidates.end(), entry) == candidates.end()) candidates.push_back(entry);
  }
  Entries rerolled;
  for (const core::LevelUpEffect* entry : candidates) {
    // Clear leaves generatedEffects_ intact, so it still names the offer being replaced;
    // SpawnButtons empties it later.
    const bool shown = std::any_of(generatedEffects_.begin(), generatedEffects_.end(), [&](const core::LevelUpEffect* e) {
      return e->stats->effectName == entry->stats->effectName;
    });
    if (!shown) rerolled.push_back(entry);
  }
  // With six differently named candidates and three of them shown, the three others are used. With
  // five, two would remain, so all five go in and shown perks may return.
  SpawnButtons(rerolled.size() >= 3 ? rerolled : candidates);
}

void LevelupPanelController::GenerateBlessingButtons() {
  const int world = core::WorldsData::GetCurrentWorldNumber();
  const auto& jinn = Tables().BlessingsOf(world);
  if (jinn.empty()) {
    engine::Log::Error("Level-up: no jinn blessings are authored for world " + std::to_string(world) +
                       "; no blessing is offered");
    return;
  }
  const core::LevelUpEffect& jinnEntry = jinn[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(jinn.size())))];
  Entries candidates = GetNotBlockedEffects();
  std::erase(candidates, &jinnEntry);
  Entries distinct;
  for (const core::LevelUpEffect* entry : candidates) {
    const bool iconTaken = entry->icon == jinnEntry.icon ||
                           std::any_of(distinct.begin(), distinct.end(), [&](const core::LevelUpEffect* e) { return e->icon == entry->icon; });
    if (!iconTaken) distinct.push_back(entry);
  }
  // Falls back to the unfiltered candidates when each of them shares the jinn entry's icon; a
  // repeated icon is preferred to a missing third choice.
  const Entries& pool = distinct.empty() ? candidates : distinct;
  generatedEffects_ = {&Tables().heal, &jinnEntry};
  if (pool.empty()) {
    engine::Log::Error("Level-up: no open perk for the blessing's third choice");
    return;
  }
  // Remembered so that GetRandomEffects leaves this entry out of later level-up offers.
  Pools().currentBlessingEffect = pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
  generatedEffects_.push_back(Pools().currentBlessingEffect);
  // Blessings stay out of the run save's offer: a reload re-offers only level-up choices.
  Clear();
  if (gameObject().activeInHierarchy()) spawning_ = StartCoroutine(SpawnRoutine(generatedEffects_, true));
}

void LevelupPanelController::ShowSavedLvlUpPerks() {
  Entries saved;
  for (const std::string& name : run::LevelProgressSave::LoadLvlUpPerks()) {
    // A saved name with no open copy left is dropped. If no name remains, the panel is not
    // touched.
    if (const core::LevelUpEffect* entry = FirstNamed(levelUpEffects(), name)) saved.push_back(entry);
  }
  if (!saved.empty()) SpawnButtons(saved);
}

void LevelupPanelController::Record(const core::LevelUpEffect& entry) {
  run::LevelProgressSave::SaveHeroPerk(entry.stats->effectName);
  Announce(entry, true);
  core::GlobalEventManager::Get().GetEvent<OnNewPerkApplyEvent>().Publish();
}

// The entry must live in the tables, not in a temporary: its address is stored in the taken list
// and compared with the heal's. The heal counts as taken but is neither saved nor announced.
void LevelupPanelController::OnEffectApply(const core::LevelUpEffect& entry) {
  LevelupPools& pools = Pools();
  RemoveFirstWithStats(pools.levelUpEffects, entry.stats);
  RemoveFirstWithStats(pools.newbieEffects, entry.stats);
  pools.applyedEffects.push_back(&entry);
  if (&entry == &Tables().heal) return;
  Record(entry);
}

void LevelupPanelController::ApplyCheatPerk(const core::LevelUpEffect& entry) {
  LevelupPools& pools = Pools();
  // Erases by address, so other copies of the same effect stay open. The effect itself is not
  // applied here.
  std::erase(pools.levelUpEffects, &entry);
  std::erase(pools.newbieEffects, &entry);
  pools.applyedEffects.push_back(&entry);
  Record(entry);
}

void LevelupPanelController::ApplyStartStats(const Entries& entries) {
  // The list must not be one of the shared pools, because OnEffectApply erases from them during
  // this loop. Levels drop by one per entry with no stop at zero.
  for (const core::LevelUpEffect* entry : entries) {
    ApplyToLocalHero(*entry);
    OnEffectApply(*entry);
    --levels_;
  }
}

void LevelupPanelController::AddStartEffect(const effects::GameEffect* effect) {
  const Entries& open = levelUpEffects();
  const auto it = std::find_if(open.begin(), open.end(), [&](const core::LevelUpEffect* e) { return e->stats == effect; });
  // Passes the table's entry rather than the pool slot, so the reference survives the erase in the
  // overload.
  if (it != open.end()) AddStartEffect(**it);
}

void LevelupPanelController::AddStartEffect(const core::LevelUpEffect& entry) {
  LevelupPools& pools = Pools();
  pools.applyedEffects.push_back(&entry);
  RemoveFirstWithStats(pools.levelUpEffects, entry.stats);
  RemoveFirstWithStats(pools.newbieEffects, entry.stats);
}

void LevelupPanelController::ResetCurrentPerk(HeroPerksPanel* heroPerksPanel) {
  LevelupPools& pools = Pools();
  if (pools.applyedEffects.empty()) return;
  const int index = engine::Random::Range(0, static_cast<int>(pools.applyedEffects.size()));
  const core::LevelUpEffect* entry = pools.applyedEffects[static_cast<std::size_t>(index)];
  pools.applyedEffects.erase(pools.applyedEffects.begin() + index);
  // The copy returns to the open pool but not to the newcomer pool, and its effect level falls by
  // one again.
  pools.levelUpEffects.push_back(entry);
  // A replay in the next scene must not give the perk back.
  run::LevelProgressSave::RemoveHeroPerk(entry->stats->effectName);
  // A perk without a skill is finished here; the remaining steps concern the skill on the hero and
  // its line in the perks list.
  if (!entry->skillDescripton) return;
  const skills::UISpellInfo* spell = nullptr;
  try {
    spell = skills::UISpellDatabase::FindByDescription(skills::UISpellDatabase::Get().spells(), entry->skillDescripton);
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Level-up: the spell records are not read; a perk skill stays on the hero: ") + error.what());
  }
  if (!spell) return;
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (auto* heroSkills = hero ? hero->GetComponent<skills::SkillController>() : nullptr) {
    if (heroSkills->IsPassiveSkillActive(entry->skillDescripton)) heroSkills->RemovePassiveSkill(spell->ID);
    // A perk that taught its spell takes it out of the book and the slots again.
    heroSkills->ForgetThatSkill(*spell);
  }
  if (heroPerksPanel) heroPerksPanel->RemovePerk(spell->nameLocalizationKey);
}

void LevelupPanelController::LoadPerks() {
  if (isPerksLoaded_) return;
  isPerksLoaded_ = true;
  LevelupPools& pools = Pools();
  for (const std::string& name : run::LevelProgressSave::LoadHeroPerks()) {
    // Each match is removed before the next name is read, so a perk saved twice uses up two
    // copies. Needs the pools filled by SetPanel.
    const core::LevelUpEffect* entry = FirstNamed(pools.levelUpEffects, name);
    if (entry) {
      pools.applyedEffects.push_back(entry);
      RemoveFirstWithStats(pools.levelUpEffects, entry->stats);
      RemoveFirstWithStats(pools.newbieEffects, entry->stats);
    } else {
      // Jinn blessings are not looked up in the open pool, so a name missing there is tried among
      // them. One found this way is applied without joining the taken list.
      entry = Tables().FindBlessing(name);
    }
    if (!entry) continue;
    Announce(*entry, false);
    ApplyToLocalHero(*entry);
  }
  // Test perks are applied whatever their lock or taken state, and touch neither the pools nor the
  // save.
  for (const core::LevelUpEffect& test : Tables().test.levlUpEffects) {
    const core::LevelUpEffect* entry = FirstNamed(Tables().full.levlUpEffects, test.stats->effectName);
    if (!entry) continue;
    Announce(*entry, false);
    ApplyToLocalHero(*entry);
  }
}

}  // namespace perks
