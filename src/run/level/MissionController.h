#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class MethodTable;
class Text;
class WidgetTable;
}  // namespace engine
namespace realtime {
class NetworkView;
}

namespace run {

class Mission;

// The HUD's short list of running missions. On the master it relays its missions' reports to
// every player; every client shows them in its slots, the first finished moving the rest up.
class MissionController final : public engine::Component {
 public:
  // The list's view, the same on every client.
  static constexpr std::int32_t kSceneViewId = 957;
  // A failed mission's text.
  static constexpr engine::Color kFailedColor{0.4f, 0.0f, 0.0f, 1.0f};

  static void BindWidgets(engine::WidgetTable& t);
  static void BindMethods(engine::MethodTable& t);

  // The level's missions, set with the level before the list's first frame.
  void SetMissions(const std::vector<Mission*>& missions);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Receivers, sent by the master to everyone.
  void MissionsStartRPC(std::int32_t id, const std::string& str);
  void MissionsUpdateRPC(std::int32_t id, const std::string& str);
  void MissionsFailedRPC(std::int32_t id);
  void MissionsFinishRPC(std::int32_t id);

  int currMissions() const { return currMissions_; }
  const std::vector<std::int32_t>& currMissionsIds() const { return currMissionsIds_; }
  // The display slots, in order.
  const std::vector<engine::Ref<engine::Text>>& missionsText() const { return missionsText_; }

 private:
  struct Relay {
    engine::Ref<Mission> mission;
    std::uint64_t start = 0, update = 0, failed = 0, finish = 0;
  };
  void RelayStart(std::int32_t id, std::string str);
  void RelayUpdate(std::int32_t id, std::string str);
  void RelayFailed(std::int32_t id);
  void RelayFinish(std::int32_t id);
  engine::Text* SlotOf(std::int32_t id) const;
  void ShowSlot(int slot, const std::string& text, bool shown);

  engine::GameObject* slots_ = nullptr;
  std::vector<engine::Ref<engine::Text>> missionsText_;
  std::vector<Relay> missions_;
  int currMissions_ = 0;
  std::vector<std::int32_t> currMissionsIds_;
  engine::Ref<realtime::NetworkView> view_;
  bool relaying_ = false;
};

}  // namespace run
