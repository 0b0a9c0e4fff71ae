/*
 * Answers whether cards are open, known or rare, and keeps boss best scores. Card data comes from
 * databases that are either set in cards_ or loaded on demand, while progress lives in the synced
 * store under a prefix plus the card's name. After login the states are seeded into the store and
 * copied to states_, which the state queries read from then on. A typical query finds the card by
 * the game object, effect or perk it stands for, builds its key and looks up the state. Kinds
 * differ in what a missing card means: items count as open, but mobs, spells, perks and bosses as
 * closed.
 */
#include "src/heroes/AtlasController.h"

#include <algorithm>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/BossCard.h"
#include "src/core/data/CardsDataBase.h"
#include "src/core/data/ItemCard.h"
#include "src/core/data/ItemEffectCard.h"
#include "src/core/data/MobCard.h"
#include "src/core/data/SpellCard.h"
#include "src/core/data/StartPerkCard.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/AtlasEvents.h"
#include "src/perks/HeroStartPerk.h"
#include "src/social/NameEntryEvents.h"

namespace heroes {
namespace {

using backend::NetworkPrefs;

// The first card of the database's kind C that matches; none when no card does.
template <class C, class Match>
const C* Find(const core::CardsDataBase& cards, Match match) {
  // The cast gives null for an empty entry as well as for a card of another kind, so both are
  // skipped before match runs.
  for (const auto& card : cards.cards) {
    const auto* typed = dynamic_cast<const C*>(card.get());
    if (typed && match(*typed)) return typed;
  }
  return nullptr;
}

// A shipped database that does not read is logged once per call and answers as empty.
const core::CardsDataBase& Shipped(const core::CardsDataBase* set, const core::CardsDataBase& (*load)()) {
  // A database that was set wins, and the loader is then not called.
  if (set) return *set;
  try {
    return load();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Atlas cards not read: ") + error.what());
    // Static, because the function returns a reference that must outlive the call.
    static const core::CardsDataBase empty;
    return empty;
  }
}

// The name is part of the stored key, so renaming a card starts it on a new key and leaves its
// saved progress under the old one.
std::string Key(const char* prefix, const core::Card& card) { return prefix + card.name; }

// A boss's score shares the key of its state with " score" added, so the two values do not
// overwrite each other.
std::string ScoreKey(const core::BossCard& card) { return Key(AtlasController::bossesPrefix, card) + " score"; }

// raiseOpen: a card stored closed goes to open when its asset now says open. Holds each state in states.
void Seed(const core::CardsDataBase& cards, const char* prefix, bool raiseOpen, std::unordered_map<std::string, int>& states) {
  // A card without a stored state gets its asset's state. A stored state is otherwise kept, so
  // changing an asset does not reset a player's progress.
  for (const auto& card : cards.cards) {
    if (!card) continue;
    const std::string key = Key(prefix, *card);
    if (!NetworkPrefs::HasKey(key)) {
      NetworkPrefs::SetInt(key, static_cast<int>(card->cardState));
    } else if (raiseOpen && NetworkPrefs::GetInt(key) == 0 && card->cardState == core::CardState::open) {
      NetworkPrefs::SetInt(key, 1);
    }
    // Read back from the store after either write, so memory holds what was stored whichever
    // branch ran.
    states[key] = NetworkPrefs::GetInt(key);
  }
}

}  // namespace

AtlasController* AtlasController::Get() { return engine::Singleton<AtlasController>::Get(); }

void AtlasController::Awake() {
  // A second controller stops here and does not subscribe; otherwise one login would seed and
  // publish twice.
  if (!engine::Singleton<AtlasController>::KeepFirst(*this)) return;
  subs_.Add<core::LoginNameEnteredEvent>(this, &AtlasController::OnLoginNameEntered);
}

void AtlasController::SetRareChances(float startPerks, float spells, float passiveSpells) {
  rareStartPerksChance_ = startPerks;
  rareSpellsChance_ = spells;
  rarePassiveSpellsChance_ = passiveSpells;
}

// Seeding waits for the login name. The map is cleared first, so no state of an earlier login
// stays in memory, and the load event is published last, when the states of all five seeded kinds
// can be read.
void AtlasController::OnLoginNameEntered() {
  if (!NetworkPrefs::HasKey("GuildLevel")) NetworkPrefs::SetInt("GuildLevel", 1);
  states_.clear();
  Seed(Mobs(), mobsPrefix, false, states_);
  Seed(StartPerks(), startPerksPrefix, false, states_);
  // Items and spells pass true: a card whose asset has since become open also opens for players
  // who had it stored closed. The other kinds keep the stored state.
  Seed(Items(), itemsPrefix, true, states_);
  Seed(Spells(), spellsPrefix, true, states_);
  Seed(Bosses(), bossesPrefix, false, states_);
  core::CardsEndLoadEventArgs args;
  core::GlobalEventManager::Get().GetEvent<core::CardsEndLoadEvent>().Publish(&args);
}

// This and the five accessors below go through Shipped on each call, so a database that fails to
// load acts as an empty list and its lookups find no card.
const core::CardsDataBase& AtlasController::Mobs() const { return Shipped(cards_.mobs, &core::CardsDataBase::Mobs); }
const core::CardsDataBase& AtlasController::StartPerks() const {
  return Shipped(cards_.startPerks, &core::CardsDataBase::StartPerks);
}
const core::CardsDataBase& AtlasController::Items() const { return Shipped(cards_.items, &core::CardsDataBase::Items); }
const core::CardsDataBase& AtlasController::Spells() const { return Shipped(cards_.spells, &core::CardsDataBase::Spells); }
const core::CardsDataBase& AtlasController::Bosses() const { return Shipped(cards_.bosses, &core::CardsDataBase::Bosses); }
const core::CardsDataBase& AtlasController::PassiveSpells() const {
  return Shipped(cards_.passiveSpells, &core::CardsDataBase::PassiveSpells);
}

// Writes the store and the map together. A write to the store alone would not be seen by
// GetCardState until the next login.
void AtlasController::SetCardState(const std::string& key, int state) {
  NetworkPrefs::SetInt(key, state);
  states_[key] = state;
}

// Reads memory only. A key that was neither seeded nor set gives 0, the same as a closed card.
int AtlasController::GetCardState(const std::string& key) const {
  const auto it = states_.find(key);
  return it == states_.end() ? 0 : it->second;
}

// Moves a card one step on, from 0 to 1 and so on, and stops at known. Further calls write the
// same state again.
void AtlasController::UpdateCardState(const std::string& key) {
  SetCardState(key, std::min(GetCardState(key) + 1, static_cast<int>(core::CardState::known)));
}

bool AtlasController::IsCardOpen(const std::string& key) const { return GetCardState(key) != 0; }

// Regular cards pass without drawing a random number. Others pass when the draw is at most chance:
// with 0.25, a draw of 0.2 passes and 0.3 does not.
bool AtlasController::RarityRoll(const core::Card& card, float chance) {
  return card.rarity == core::Rarity::regular || engine::Random::value() <= chance;
}

// Several mob objects can share one card, so the list of same objects is searched as well as the
// card's own.
const core::MobCard* AtlasController::GetMobCard(std::string_view mobTemplate) const {
  return Find<core::MobCard>(Mobs(), [&](const core::MobCard& c) {
    return c.mobObject == mobTemplate ||
           std::find(c.sameObjects.begin(), c.sameObjects.end(), mobTemplate) != c.sameObjects.end();
  });
}

// Compares the card's own object only, not the list that GetMobCard also searches. A mob without a
// card is not open.
bool AtlasController::IsMobOpen(std::string_view mobTemplate) const {
  const auto* card = Find<core::MobCard>(Mobs(), [&](const core::MobCard& c) { return c.mobObject == mobTemplate; });
  return card && IsCardOpen(Key(mobsPrefix, *card));
}

// An item without a card counts as open, so only items listed in the atlas can be locked.
bool AtlasController::IsItemOpen(std::string_view itemTemplate) const {
  const auto* card = Find<core::ItemCard>(Items(), [&](const core::ItemCard& c) { return c.itemGo == itemTemplate; });
  return !card || IsCardOpen(Key(itemsPrefix, *card));
}

// The same rule as for the template, but the card is found by the address of its effect, so an
// equal copy of the effect would not match.
bool AtlasController::IsItemOpen(const effects::GameEffect* itemEffect) const {
  const auto* card = Find<core::ItemCard>(Items(), [&](const core::ItemCard& c) { return c.itemEffect == itemEffect; });
  return !card || IsCardOpen(Key(itemsPrefix, *card));
}

// Looks at the effect that adds the item to the inventory, which is a different field from the
// item's own effect.
bool AtlasController::IsItemOpenForTrader(const effects::GameEffect* addInventoryEffect) const {
  const auto* card =
      Find<core::ItemCard>(Items(), [&](const core::ItemCard& c) { return c.addInventoryEffect == addInventoryEffect; });
  return !card || IsCardOpen(Key(itemsPrefix, *card));
}

// An effect without a card is not rare.
bool AtlasController::IsAddInventoryItemRare(const effects::GameEffect* addInventoryEffect) const {
  const auto* card =
      Find<core::ItemCard>(Items(), [&](const core::ItemCard& c) { return c.addInventoryEffect == addInventoryEffect; });
  return card && card->rarity == core::Rarity::rare;
}

bool AtlasController::IsItemRare(const effects::GameEffect* itemEffect) const {
  const auto* card = Find<core::ItemCard>(Items(), [&](const core::ItemCard& c) { return c.itemEffect == itemEffect; });
  return card && card->rarity == core::Rarity::rare;
}

// 0 stands both for a closed card and for no card, so the result alone does not tell them apart,
// whereas IsItemOpen calls an item without a card open.
int AtlasController::GetItemState(const effects::GameEffect* itemEffect) const {
  const auto* card = Find<core::ItemCard>(Items(), [&](const core::ItemCard& c) { return c.itemEffect == itemEffect; });
  return card ? GetCardState(Key(itemsPrefix, *card)) : 0;
}

// Unlike an item, a spell without a card is closed.
bool AtlasController::IsSpellOpen(const skills::SkillDescription* spell) const {
  const auto* card = Find<core::SpellCard>(Spells(), [&](const core::SpellCard& c) { return c.spell == spell; });
  return card && IsCardOpen(Key(spellsPrefix, *card));
}

// Checks rarity alone and not whether the spell is open. A spell without a card passes, and a rare
// one is drawn anew at each call, so two calls can differ.
bool AtlasController::CheckSpellRarityChance(const skills::SkillDescription* spell) const {
  const auto* card = Find<core::SpellCard>(Spells(), [&](const core::SpellCard& c) { return c.spell == spell; });
  return !card || RarityRoll(*card, rareSpellsChance_);
}

bool AtlasController::IsSpellRare(const skills::SkillDescription* spell) const {
  const auto* card = Find<core::SpellCard>(Spells(), [&](const core::SpellCard& c) { return c.spell == spell; });
  return card && card->rarity == core::Rarity::rare;
}

// Passive spells are not seeded and have no state here; rarity is all that is asked of their
// cards.
bool AtlasController::CheckPassiveSpellRarityChance(const effects::GameEffect* passive) const {
  const auto* card =
      Find<core::ItemEffectCard>(PassiveSpells(), [&](const core::ItemEffectCard& c) { return c.itemEffect == passive; });
  return !card || RarityRoll(*card, rarePassiveSpellsChance_);
}

bool AtlasController::IsPassiveSpellRare(const effects::GameEffect* passive) const {
  const auto* card =
      Find<core::ItemEffectCard>(PassiveSpells(), [&](const core::ItemEffectCard& c) { return c.itemEffect == passive; });
  return card && card->rarity == core::Rarity::rare;
}

const core::StartPerkCard* AtlasController::GetStartPerkCard(const perks::HeroStartPerk& perk) const {
  // Perks are matched by name and not by address, so a copy of a perk finds the same card.
  return Find<core::StartPerkCard>(StartPerks(), [&](const core::StartPerkCard& c) { return c.startPerk == perk.name; });
}

bool AtlasController::IsRareStartPerk(const perks::HeroStartPerk& perk) const {
  const core::StartPerkCard* card = GetStartPerkCard(perk);
  return card && card->rarity == core::Rarity::rare;
}

bool AtlasController::CanUseStartPerk(const perks::HeroStartPerk& perk) const {
  const core::StartPerkCard* card = GetStartPerkCard(perk);
  // The order matters: a missing or closed card ends the test before any random draw. An open card
  // that is not regular can still fail the roll, so callers should keep the answer if they need it
  // to stay the same.
  return card && IsStartPerkCardOpen(*card) && RarityRoll(*card, rareStartPerksChance_);
}

bool AtlasController::IsStartPerkCardOpen(const core::StartPerkCard& card) const {
  return IsCardOpen(Key(startPerksPrefix, card));
}

// Only the roll, for a caller that already holds the card; it does not look at whether the card is
// open.
bool AtlasController::CheckPerkRarityChance(const core::StartPerkCard& card) const {
  return RarityRoll(card, rareStartPerksChance_);
}

bool AtlasController::IsStartPerkOpen(const perks::HeroStartPerk& perk) const {
  const core::StartPerkCard* card = GetStartPerkCard(perk);
  return card && IsStartPerkCardOpen(*card);
}

// Gives 0 for a perk without a card, which agrees with IsStartPerkOpen.
int AtlasController::GetStartPerkCardState(const perks::HeroStartPerk& perk) const {
  const core::StartPerkCard* card = GetStartPerkCard(perk);
  return card ? GetCardState(Key(startPerksPrefix, *card)) : 0;
}

const core::BossCard* AtlasController::GetBossCard(std::string_view bossTemplate) const {
  return Find<core::BossCard>(Bosses(), [&](const core::BossCard& c) { return c.bossObject == bossTemplate; });
}

// Searches by the card's name, the same one its keys are built from, and not by the boss object.
const core::BossCard* AtlasController::FindBossCard(const std::string& name) const {
  return Find<core::BossCard>(Bosses(), [&](const core::BossCard& c) { return c.name == name; });
}

bool AtlasController::IsBossOpen(std::string_view bossTemplate) const {
  const core::BossCard* card = GetBossCard(bossTemplate);
  return card && IsBossOpen(*card);
}

bool AtlasController::IsBossOpen(const core::BossCard& card) const { return IsCardOpen(Key(bossesPrefix, card)); }

// Stricter than IsBossOpen, which accepts any state but 0.
bool AtlasController::IsBossKnown(const core::BossCard& card) const {
  return GetCardState(Key(bossesPrefix, card)) == static_cast<int>(core::CardState::known);
}

// -1 means there is no such boss, and BossById refuses it as out of range.
int AtlasController::GetBossId(std::string_view bossTemplate) const {
  const core::BossCard* card = GetBossCard(bossTemplate);
  return card ? GetBossId(*card) : -1;
}

// The id is the card's position in the database, so reordering the cards changes the ids. Cards
// are compared by address: a copy of a card gives -1.
int AtlasController::GetBossId(const core::BossCard& card) const {
  const auto& cards = Bosses().cards;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (cards[i].get() == &card) return static_cast<int>(i);
  }
  return -1;
}

const core::BossCard* AtlasController::BossById(int bossId) const {
  const auto& cards = Bosses().cards;
  // The range is checked before indexing, and an entry that is empty or no boss card gives null
  // too. With 3 cards, ids 0 to 2 can be found, while -1 and 3 are logged as errors.
  const core::BossCard* card = bossId >= 0 && bossId < static_cast<int>(cards.size())
                                   ? dynamic_cast<const core::BossCard*>(cards[static_cast<std::size_t>(bossId)].get())
                                   : nullptr;
  if (!card) engine::Log::Error("Atlas has no boss card " + std::to_string(bossId));
  return card;
}

std::string AtlasController::GetBossIconById(int bossId) const {
  const core::BossCard* card = BossById(bossId);
  return card ? card->icon : std::string();
}

std::string AtlasController::GetBossName(int bossId) const {
  const core::BossCard* card = BossById(bossId);
  return card ? card->bossName : std::string();
}

// The stored score only goes up: with 120 stored, 100 changes nothing and 150 is written. An id
// without a card is logged by BossById and nothing is saved.
void AtlasController::SetBossCardBestScore(int bossId, int score) const {
  const core::BossCard* card = BossById(bossId);
  if (card && NetworkPrefs::GetInt(ScoreKey(*card)) < score) NetworkPrefs::SetInt(ScoreKey(*card), score);
}

int AtlasController::GetBossCardBestScore(int bossId) const {
  const core::BossCard* card = BossById(bossId);
  return card ? GetBossCardBestScore(*card) : 0;
}

// Although const, this can write: the first read of a boss without a score stores 0 under its key.
int AtlasController::GetBossCardBestScore(const core::BossCard& card) const {
  const std::string key = ScoreKey(card);
  if (!NetworkPrefs::HasKey(key)) NetworkPrefs::SetInt(key, 0);
  return NetworkPrefs::GetInt(key);
}

}  // namespace heroes
