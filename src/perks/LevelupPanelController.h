#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct LevelUpEffect;
}
namespace effects {
class GameEffect;
}

namespace perks {

class HeroPerksPanel;
struct LevelUpTables;

// The run's level-up perk choice of the local hero: the pools of open level-up entries, which ones
// an offer holds (prerequisites, locks, the newcomer pool, one entry per icon, the blessing's
// three), recording a pick in the run save and replaying saved picks. Its pools are shared by
// every instance for the whole process; entries point into the level-up tables.
class LevelupPanelController final : public engine::Component {
 public:
  using Entries = std::vector<const core::LevelUpEffect*>;
  static constexpr int kNewbieOfferLimit = 6;
  // Each button's reveal, and the wait before the next button appears.
  static constexpr float kRevealSeconds = 0.5f;
  static constexpr const char* kButtonLayout = "LevelupButton";

  static LevelupPanelController* Get();

  // The open pool, the newcomer pool, the entries taken in this run in order of taking, the
  // entries offered since the last pick, and the random entry of the blessing's third button.
  static const Entries& levelUpEffects();
  static const Entries& newbieEffects();
  static const Entries& applyedEffects();
  static const Entries& currentLvlUpEffects();
  static const core::LevelUpEffect* currentBlessingEffect();
  static void ClearCurrentLvlUpEffects();
  static void ClearCurrentBlessingEffect();

  // Before Awake; none takes the shipped tables.
  void set_tables(const LevelUpTables* tables) { tables_ = tables; }

  // Creates the lock flags and sets the panel up, before the hero spawn marks its start effects.
  void Awake() override;

  // Writes the lock flag of every entry authored locked, once per account.
  void InitEffects();
  void SetPanel();
  void SetEffects();
  // How many copies of the entry's effect were taken; -1 for an entry not seen at set-up.
  int GetEffectLevel(const core::LevelUpEffect& entry) const;

  // A normal offer; an empty one logs "level == 0" and sets levels to 0.
  void GenerateButtons();
  // The blessing's three entries: the heal, a random jinn entry and a random open entry of
  // another icon, which normal offers leave out until the blessing is chosen.
  void GenerateBlessingButtons();
  // A new offer of other entries than the current one, after the reroll advertisement; neither the
  // icon rule nor the newcomer pool apply.
  void RerollPerks();
  // Destroys the buttons.
  void Clear();
  // The offer saved in the run save, offered again (filtered, drawn and saved anew).
  void ShowSavedLvlUpPerks();
  // The prerequisite filter; no list: the newcomer pool or the open pool, as an offer would take.
  Entries GetNotBlockedEffects(const std::optional<Entries>& list = std::nullopt) const;
  // Up to buttonCount entries drawn without repeat from the list, leaving out the blessing's entry.
  Entries GetRandomEffects(const Entries& list) const;
  const Entries& generatedEffects() const { return generatedEffects_; }

  // A pick, after its effect was applied to the hero: leaves the pools, joins the taken list, and
  // (but for the heal blessing) goes into the run save and is announced as new.
  void OnEffectApply(const core::LevelUpEffect& entry);
  static void ApplyCheatPerk(const core::LevelUpEffect& entry);
  // Applies each entry to the local hero as a pick and counts a level down.
  void ApplyStartStats(const Entries& entries);
  // An effect the hero already has (start, item or perk-skill effect) counts as taken; an effect
  // that is no open entry is ignored. Nothing is applied, saved or published.
  void AddStartEffect(const effects::GameEffect* effect);
  void AddStartEffect(const core::LevelUpEffect& entry);
  // Takes a random taken perk back into the open pool and out of the run save; a perk skill leaves
  // the local hero and its entry leaves the hero perks list.
  void ResetCurrentPerk(HeroPerksPanel* heroPerksPanel);
  // Replays the run save's taken perks on the local hero, once per controller.
  void LoadPerks();

  int levels() const { return levels_; }
  void set_levels(int levels) { levels_ = levels; }

 private:
  const LevelUpTables& Tables() const;
  bool UsesNewbiePool(std::size_t minimumNewbies) const;
  Entries PickOffer(const Entries& source) const;
  void SpawnButtons(const Entries& list);
  engine::Routine SpawnRoutine(Entries offer, bool blessing);
  static void Record(const core::LevelUpEffect& entry);
  // The perk effect a start perk's skill brought to the own hero.
  void OnPerkSkillEffect(const effects::GameEffect* const& effect) { AddStartEffect(effect); }

  const LevelUpTables* tables_ = nullptr;
  int buttonCount_ = 3;
  int levels_ = 0;
  bool isPerksLoaded_ = false;
  Entries generatedEffects_;
  engine::Coroutine spawning_;
  std::vector<std::pair<const core::LevelUpEffect*, int>> countOfEffects_;
  core::Subscriptions subs_;
};

}  // namespace perks
