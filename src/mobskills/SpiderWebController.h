#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace dungeon {
struct FightStatusEventArgs;
}
namespace effects {
class BuffBase;
}
namespace engine {
class GameObject;
class MeshShape;
class SphereCollider;
class MethodTable;
}  // namespace engine
namespace skills {
class SpiderWebPlayerCollider;
}

namespace mobskills {

class SpiderInviseController;

// A spider's web on the floor: each client slows its own hero while it stands in the web's range,
// from the web's placing until the room's fight ends (the master then removes it for all) or the
// web's time is up; a hero still inside is let go either way. It fades in over appearTime by its
// looks' "_Cutoff" and out again when removed, and hides a spider standing in it.
class SpiderWebController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Template values: the slow given to a hero in the web, and the seconds the master keeps a web
  // it removed before destroying it for all.
  void SetSlowBuff(const effects::BuffBase* slowBuff) { slowBuff_ = slowBuff; }
  void SetAppearTime(float seconds) { appearTime_ = seconds; }

  static constexpr const char* kCutoff = "_Cutoff";

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  // A spider of this client coming within the web's radius is hidden, one leaving it shown.
  void Update() override;

  // Starts catching heroes and fades the web in; run as it is made, so a second call (the lobbed
  // ball's landing) changes nothing.
  void Run();
  void RemoveWebRPC();

  // The first look's "_Cutoff": 1 unseen, the authored value fully shown.
  float cutoff() const;
  // Run and fully faded in.
  bool shown() const { return running_ && !removed_ && !appearCoroutine_; }

 private:
  void OnPlayerEnter(engine::GameObject& hero);
  void OnPlayerExit(engine::GameObject& hero);
  void OnFightEnd(dungeon::FightStatusEventArgs* args);
  engine::Routine WaitAndApply(engine::Ref<engine::GameObject> hero);
  engine::Routine DestroyLater();
  engine::Routine FadeCutoff(float to);
  void SetCutoff(float value);
  void RemoveSlows();
  void LetSpidersGo();
  bool Holds(const SpiderInviseController& spider) const;

  const effects::BuffBase* slowBuff_ = nullptr;
  float appearTime_ = 1;
  engine::Ref<skills::SpiderWebPlayerCollider> playerCollider_;
  engine::Coroutine waitCoroutine_;
  engine::Coroutine appearCoroutine_;
  std::vector<engine::Ref<engine::MeshShape>> meshRenderers_;
  std::vector<engine::Color> lookColors_;
  float defaultCutOffVal_ = 0;
  engine::Ref<engine::SphereCollider> range_;
  // The spiders standing in it; kept small, reserved at creation.
  std::vector<engine::Ref<SpiderInviseController>> spiders_;
  bool running_ = false;
  std::map<const engine::GameObject*, std::weak_ptr<effects::BuffBase>> playersBuffs_;
  bool removed_ = false;
  core::Subscriptions subs_;
};

}  // namespace mobskills
