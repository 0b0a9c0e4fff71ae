#include "src/effects/fx/GroupPropsInstancer.h"

#include "engine/World.h"
#include "realtime/RealtimeClient.h"

namespace effects {

void GroupPropsInstancer::SetProps(std::vector<engine::GameObject*> props) { props_.assign(props.begin(), props.end()); }

void GroupPropsInstancer::Start() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  for (const auto& prop : props_) {
    engine::GameObject* placed = prop.get();
    if (!placed) continue;
    // Room objects, so the props stay when the master that made them leaves.
    if (client.isMasterClient()) {
      client.InstantiateSceneObject(placed->name(), placed->transform().position(), placed->transform().rotation());
    }
    engine::Destroy(*placed);
  }
}

}  // namespace effects
