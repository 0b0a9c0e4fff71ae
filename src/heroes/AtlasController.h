#pragma once
#include <string>

#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace core {
class BossCard;
class CardsDataBase;
}

namespace heroes {

// The atlas of cards in the scene; it announces its cards loaded (CardsEndLoadEvent) on each login.
class AtlasController final : public engine::Component {
 public:
  static constexpr const char* bossesPrefix = "boss_card_";

  // The bossName of the boss card at that index; the empty text (and an error in the log) for an
  // index outside the boss cards, since ids arrive from other players.
  std::string GetBossName(int bossId) const;

  // Whether the player's stored state of the card is known; false before it was ever stored.
  bool IsBossKnown(const core::BossCard& card) const;
  // The best star score stored for the card; a missing score is stored as 0.
  int GetBossCardBestScore(const core::BossCard& card) const;
  // The card of that asset name among the boss cards; nullptr when there is none.
  const core::BossCard* FindBossCard(const std::string& name) const;

  // The boss cards read; the shipped database unless a scene sets another.
  void SetBossCards(const core::CardsDataBase& cards) { bossCards_ = &cards; }

  void Awake() override;

  void OnLoginEvent();

 private:
  const core::CardsDataBase& BossCards() const;

  const core::CardsDataBase* bossCards_ = nullptr;
  core::Subscriptions subs_;
};

}  // namespace heroes
