/*
 * Creates the object through the realtime client, checks that it can be thrown, and only then
 * starts it towards the drop point. A failed creation ends the throw without a log entry.
 */
#include "src/mobai/throwing/ThrownShell.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/skills/attackobjects/ProjectileCannonBotController.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"

namespace mobai {

void ThrownShell::Throw(engine::GameObject& mob, const std::string& templateName, engine::Vector3 from,
                        engine::Vector3 dropPoint, int damage) {
  auto& client = realtime::RealtimeClient::Get();
  // The damage travels in the creation data, since every client hurts its own hero with it.
  engine::GameObject* thrown =
      client.InstantiateSceneObject(templateName, from, mob.transform().rotation(), {engine::Value(std::int32_t{damage})});
  if (!thrown) return;
  auto* thrower = thrown->GetComponent<skills::ThrowingObjectController>();
  if (!thrower) {
    engine::Log::Error("mob " + mob.name() + ": \"" + templateName + "\" has no ThrowingObjectController; not thrown");
    // By now the object exists in the room, so it is removed through its network view.
    if (auto* view = thrown->GetComponent<realtime::NetworkView>()) client.Destroy(*view);
    return;
  }
  thrower->Run(dropPoint, &mob);
  // This component is optional, unlike the thrower; when present it is given the same damage that
  // went into the creation data.
  if (auto* shell = thrown->GetComponent<skills::ProjectileCannonBotController>()) shell->SetDamage(damage);
}

}  // namespace mobai
