#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class MethodTable;
class NavMeshAgent;
namespace bt {
class BehaviourTree;
}
}  // namespace engine

namespace perks {

class HeroPerkWitchSpiders;

// One of the Witch's pooled spiders: its tree takes a mob, walks to it and explodes; only the
// explosion of the Witch's deciding client counts. Every client runs its own copy.
class WitchSpider final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  void Awake() override;
  // Puts the spider on the navigation mesh where it stands and starts its tree.
  void Run();
  // The nearest living mob in the perk's reach other than the current target, which it becomes;
  // none keeps the target.
  engine::GameObject* GetNextTarget();
  // Asks the perk once; the tree then stands still until the explosion's call removes the spider.
  void Explode();
  // Back in its pool: no perk, no target, tree and agent off.
  void OnDespawned();

  void SetPerk(HeroPerkWitchSpiders* perk);
  HeroPerkWitchSpiders* perk() const;
  void SetSpiderID(std::int32_t id) { id_ = id; }
  std::int32_t GetSpiderID() const { return id_; }
  void SetTarget(engine::GameObject* target) { target_ = target; }
  engine::GameObject* GetTarget() const { return target_.get(); }
  bool hasExploded() const { return exploded_; }

 private:
  void Stop();

  engine::Ref<engine::NavMeshAgent> navMeshAgent_;
  engine::Ref<engine::bt::BehaviourTree> behaviorTree_;
  engine::Ref<engine::GameObject> target_;
  // The player's or the bot's spiders perk: the bot's derives from the player's.
  engine::Ref<HeroPerkWitchSpiders> perk_;
  std::int32_t id_ = 0;
  bool exploded_ = false;
};

}  // namespace perks
