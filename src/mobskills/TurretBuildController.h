#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine

namespace mobskills {

// On a turret building: its parts appear one by one on every client as the master's build goes
// on, and never go back.
class TurretBuildController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:

  static void BindMethods(engine::MethodTable& t);

  // Authored on the template, index 0 first.
  void SetTurretParts(std::vector<engine::GameObject*> parts);
  int curPart() const { return curPart_; }
  int partsCount() const { return static_cast<int>(turretParts_.size()); }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  // Master: shows the part on every client, unless it is past the list or already shown.
  void AddTurretPart(int partIndex);
  // Every client.
  void AddTurretPartRPC(std::int32_t partIndex);

 private:
  std::vector<engine::Ref<engine::GameObject>> turretParts_;
  int curPart_ = -1;
};

}  // namespace mobskills
