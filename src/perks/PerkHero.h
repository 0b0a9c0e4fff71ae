#pragma once
#include <cstdint>

#include "engine/Ref.h"

namespace bots {
class Bot;
}
namespace engine {
class GameObject;
}
namespace realtime {
class NetworkView;
}

namespace perks {

// Who decides a signature perk of one hero and whose numbers it uses: the owner's client for a
// human's hero, the master client for a bot hero.
class PerkHero {
 public:
  void Cache(engine::GameObject& hero, bool isBotPerk);

  bool isBot() const { return isBot_; }
  realtime::NetworkView* view() const { return view_.get(); }
  bots::Bot* bot() const { return bot_.get(); }
  // This client makes the perk's decisions now; a bot's follow the master client.
  bool IsDecider() const;
  // Perk 1 or 2 from 0: a bot's room property, the owner's own hero data on the owner's client,
  // else the owner's player property.
  int PerkLevel(int perkNumber) const;
  // Damage the perk deals is credited to the owner's actor with the hero-skill mark; a bot's to
  // nobody (-1) without it.
  std::int32_t DamagePlayerId() const;
  bool DamageIsHeroSkill() const { return !isBot_; }

 private:
  engine::Ref<realtime::NetworkView> view_;
  engine::Ref<bots::Bot> bot_;
  bool isBot_ = false;
};

}  // namespace perks
