#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class MethodTable;
}

namespace run {

// The hub portals the portal master opens, one per portal stone: a stone given to him opens its
// portal on every client, for the rest of the hub visit.
class PortalMasterPortalsController final : public engine::Component {
 public:
  static constexpr std::int32_t kSceneViewId = 903;

  struct Portal {
    std::string portalName;  // the stone's term
    engine::Ref<engine::GameObject> portal;
    bool IsThisPortal(const std::string& name) const { return portalName == name; }
    engine::GameObject* GetPortal() const { return portal.get(); }
  };

  static void BindMethods(engine::MethodTable& t);
  void set_portals(std::vector<Portal> portals) { portals_ = std::move(portals); }
  const std::vector<Portal>& portals() const { return portals_; }

  void Awake() override;

  // On the stone carrier's client: the first portal of that stone opens everywhere.
  void OpenPortal(const std::string& portalName);
  // Taken only from a player whose hero carries a stone.
  void OpenPortalRPC(const std::string& portalObjectName);

 private:
  std::vector<Portal> portals_;
};

}  // namespace run
