#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"
#include "src/heroes/atlas/AtlasCards.h"

namespace core {
class BossCard;
class Card;
class CardsDataBase;
class MobCard;
class StartPerkCard;
}  // namespace core
namespace effects {
class GameEffect;
}
namespace perks {
class HeroStartPerk;
}
namespace skills {
class SkillDescription;
}

namespace heroes {

// The player's atlas of cards, kept across scenes: each card's state (close 0, open 1, known 2)
// under its kind's prefix + the card's asset name in the server-synced store, seeded at every login
// once the player has a name, then held in memory and announced with CardsEndLoadEvent. Runs ask
// it what they may offer; a card missing from its database answers as each query says. Rare cards
// also pass a roll on the engine's generator, drawn anew at every call.
class AtlasController final : public engine::Component {
 public:
  static constexpr const char* mobsPrefix = "mob_card_";
  static constexpr const char* startPerksPrefix = "start_perk_card_";
  static constexpr const char* itemsPrefix = "item_card_";
  static constexpr const char* spellsPrefix = "spell_card_";
  static constexpr const char* bossesPrefix = "boss_card_";

  static AtlasController* Get();

  // Writes the store and the state held.
  void SetCardState(const std::string& key, int state);
  // The state held since the login; 0 for a key not loaded.
  int GetCardState(const std::string& key) const;
  // One step: close to open, open to known; known stays.
  void UpdateCardState(const std::string& key);
  bool IsCardOpen(const std::string& key) const;

  // Before the first login.
  void SetCards(const AtlasCards& cards) { cards_ = cards; }
  // The chances, 0 to 1, that a rare start perk, spell or passive spell passes its roll.
  void SetRareChances(float startPerks, float spells, float passiveSpells);

  // By the mob's own template, then its same objects; none for no card.
  const core::MobCard* GetMobCard(std::string_view mobTemplate) const;
  // By the mob's own template only; false for no card.
  bool IsMobOpen(std::string_view mobTemplate) const;

  // An item without a card is open, and not rare.
  bool IsItemOpen(std::string_view itemTemplate) const;
  bool IsItemOpen(const effects::GameEffect* itemEffect) const;
  bool IsItemOpenForTrader(const effects::GameEffect* addInventoryEffect) const;
  bool IsAddInventoryItemRare(const effects::GameEffect* addInventoryEffect) const;
  bool IsItemRare(const effects::GameEffect* itemEffect) const;
  int GetItemState(const effects::GameEffect* itemEffect) const;

  // A spell without a card is never open but passes the roll.
  bool IsSpellOpen(const skills::SkillDescription* spell) const;
  bool CheckSpellRarityChance(const skills::SkillDescription* spell) const;
  bool IsSpellRare(const skills::SkillDescription* spell) const;
  // Passive spell cards are known by their item effect and have no stored state.
  bool CheckPassiveSpellRarityChance(const effects::GameEffect* passive) const;
  bool IsPassiveSpellRare(const effects::GameEffect* passive) const;

  const core::StartPerkCard* GetStartPerkCard(const perks::HeroStartPerk& perk) const;
  bool IsRareStartPerk(const perks::HeroStartPerk& perk) const;
  // False without a card or while it is closed; otherwise the rarity roll.
  bool CanUseStartPerk(const perks::HeroStartPerk& perk) const;
  bool IsStartPerkCardOpen(const core::StartPerkCard& card) const;
  bool CheckPerkRarityChance(const core::StartPerkCard& card) const;
  bool IsStartPerkOpen(const perks::HeroStartPerk& perk) const;
  int GetStartPerkCardState(const perks::HeroStartPerk& perk) const;

  bool IsBossOpen(std::string_view bossTemplate) const;
  bool IsBossOpen(const core::BossCard& card) const;
  // Whether the player's stored state of the card is known; false before it was ever stored.
  bool IsBossKnown(const core::BossCard& card) const;
  const core::BossCard* GetBossCard(std::string_view bossTemplate) const;
  // The card of that asset name among the boss cards; nullptr when there is none.
  const core::BossCard* FindBossCard(const std::string& name) const;
  // -1 for no card.
  int GetBossId(std::string_view bossTemplate) const;
  int GetBossId(const core::BossCard& card) const;
  // Ids arrive from other players: one outside the boss cards is logged and gives the empty text,
  // score 0, or no write.
  std::string GetBossIconById(int bossId) const;
  std::string GetBossName(int bossId) const;
  // Only ever raises the stored best score.
  void SetBossCardBestScore(int bossId, int score) const;
  // The best star score stored for the card; a missing score is stored as 0.
  int GetBossCardBestScore(int bossId) const;
  int GetBossCardBestScore(const core::BossCard& card) const;

  void Awake() override;

  // The login's seeding: "GuildLevel" 1 when missing, each card's default state when its key is
  // missing, an item or spell card raised from close when its asset now says open.
  void OnLoginNameEntered();

 private:
  const core::CardsDataBase& Mobs() const;
  const core::CardsDataBase& StartPerks() const;
  const core::CardsDataBase& Items() const;
  const core::CardsDataBase& Spells() const;
  const core::CardsDataBase& Bosses() const;
  const core::CardsDataBase& PassiveSpells() const;
  const core::BossCard* BossById(int bossId) const;
  static bool RarityRoll(const core::Card& card, float chance);

  AtlasCards cards_;
  std::unordered_map<std::string, int> states_;
  float rareStartPerksChance_ = 0.5f;
  float rareSpellsChance_ = 0.5f;
  float rarePassiveSpellsChance_ = 0.5f;
  core::Subscriptions subs_;
};

}  // namespace heroes
