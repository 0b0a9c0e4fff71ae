#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class MethodTable;
}
namespace effects {
class BuffBase;
}
namespace dungeon {
class Trigger;
}

namespace run {

// A networked totem: every client frightens its own hero kFearDelay after the totem appears there,
// the master cleanses a chosen hero of a set of buffs, and whoever is master when the lifetime
// ends takes the totem down, so it still goes when the master that made it has left.
class TotemController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr const char* kTemplate = "Totem";
  static constexpr float kFearDelay = 2.0f;  // seconds

  struct Links {
    dungeon::Trigger* cleanTrigger = nullptr;
    dungeon::Trigger* endTrigger = nullptr;
  };

  static void BindMethods(engine::MethodTable& t);
  // The totem's template: a stone pillar with its two triggers and its authored buffs.
  static void Build(engine::GameObject& go);

  void Setup(const Links& links, const effects::BuffBase* fearBuff, float lifeTime,
             std::vector<const effects::BuffBase*> buffsToRemove);
  float lifeTime() const { return lifeTime_; }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnMasterClientSwitched(const realtime::RoomPlayer& newMaster) override;
  void OnDestroy() override;

  // Listener of cleanTrigger (run on the master): the hero of that view is cleansed on its client.
  void CleanBuffs(std::int32_t heroViewId);
  void ClearBuffsRPC(std::int32_t heroViewId);
  // Listener of endTrigger; the totem has nothing to do at its end.
  void EndInteract(std::int32_t data);

 private:
  engine::Routine Fear();
  engine::Routine LifeTime();
  void DestroyIfMaster();
  void Unhook();

  engine::Ref<dungeon::Trigger> cleanTrigger_;
  engine::Ref<dungeon::Trigger> endTrigger_;
  const effects::BuffBase* fearBuff_ = nullptr;
  float lifeTime_ = 0;
  std::vector<const effects::BuffBase*> buffsToRemove_;
  bool hooked_ = false;
  bool expired_ = false;
};

}  // namespace run
