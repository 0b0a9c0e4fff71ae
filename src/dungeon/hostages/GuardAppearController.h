#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class MethodTable;
}
namespace player {
class MobHealth;
}

namespace dungeon {

// A cage guard stays unseen, without its bar and idle, from its creation until the cage's
// cinematic ends; the master then ends its appearance on every client.
class GuardAppearController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  void set_modelParts(std::vector<engine::Ref<engine::GameObject>> parts) { modelParts_ = std::move(parts); }
  // The guard's behaviour task waits on this.
  void AddOnAppearEnds(std::function<void()> callback) { onAppearEnds_.push_back(std::move(callback)); }

  void Awake() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  void HideModel();
  void ShowModel();
  // Master: shows the guard everywhere and lets it act.
  void EndAppear();
  bool IsAppearEnd() const { return isAppearEnd_; }
  void ShowModelRPC();

 private:
  void SetModelShown(bool shown);

  std::vector<engine::Ref<engine::GameObject>> modelParts_;
  engine::Ref<player::MobHealth> health_;
  bool isAppearEnd_ = false;
  std::vector<std::function<void()>> onAppearEnds_;
};

}  // namespace dungeon
