/*
 * Turns a behaviour tree step into an armed bomb: one update creates the named object over the
 * network at the mob's position and hands it this mob as owner. It reports Success however the
 * creation went, so a failed bomb does not hold up the tree.
 */
#include "src/mobai/bomb/ActivateSelfExplosion.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/bt/TaskReader.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobai/bomb/BombBotController.h"

namespace mobai {

void ActivateSelfExplosion::Load(engine::bt::TaskReader& reader) { reader.Field("bombBotExplosion", bombBotExplosion_); }

engine::bt::TaskStatus ActivateSelfExplosion::OnUpdate() {
  auto& client = realtime::RealtimeClient::Get();
  engine::GameObject* bomb =
      client.Instantiate(bombBotExplosion_.Value(), transform().position(), transform().rotation());
  if (!bomb) return engine::bt::TaskStatus::Success;
  if (auto* controller = bomb->GetComponent<BombBotController>()) {
    controller->Run(gameObject());
  } else {
    // A bomb without a controller would lie there unarmed on every client, so it is destroyed over
    // the network again.
    engine::Log::Error("mob " + gameObject().name() + ": \"" + bombBotExplosion_.Value() + "\" has no BombBotController; not armed");
    if (auto* view = bomb->GetComponent<realtime::NetworkView>()) client.Destroy(*view);
  }
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
