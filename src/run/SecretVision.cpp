/*
 * Gives the owning player a view of hidden border secrets through a request and an answer. After a
 * dungeon build the owner asks the master, which gathers points from the registered rooms and
 * sends them back as a flat list. The call reaches all clients, but just the one owning the asking
 * view spawns objects. Update then compares distances each frame and shows or hides the secrets.
 */
#include "src/run/SecretVision.h"

#include <string>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/MethodTable.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/dungeon/objects/BoundersSecret.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"

namespace run {

void SecretVision::BindMethods(engine::MethodTable& t) {
  // The two directions have different permitted senders: the question comes from the view's owner,
  // the answer from the master.
  t.Rpc("AskForSecretsCoords", &SecretVision::AskForSecretsCoords, engine::Sender::Owner());
  t.Rpc("SpawnSecretsRPC", &SecretVision::SpawnSecretsRPC, engine::Sender::Master());
}

void SecretVision::Awake() {
  subs_.Add<dungeon::DungeonCreateEvent>(this, &SecretVision::OnDungeonBuild);
  // The default template applies when no other name was set before Awake.
  if (secretPrefab_.empty()) secretPrefab_ = dungeon::BoundersSecret::kTemplate;
}

// The realtime client adds the view once the template has built the object.
void SecretVision::Start() { view_ = GetComponent<realtime::NetworkView>(); }

void SecretVision::OnDestroy() { subs_.Clear(); }

bool SecretVision::IsOwnView(std::int32_t viewId) const {
  // Falls back to a component lookup for calls that arrive before Start has stored the view.
  const realtime::NetworkView* view = view_ ? view_.get() : GetComponent<realtime::NetworkView>();
  return view && view->viewID() == viewId && view->isMine();
}

void SecretVision::OnDungeonBuild(dungeon::DungeonCreateEventArgs* const&) {
  realtime::NetworkView* view = view_ ? view_.get() : GetComponent<realtime::NetworkView>();
  // Copies of this hero on other clients get the build event too; without this test each would ask
  // as well.
  if (!view || !view->isMine()) return;
  view->RPC<&SecretVision::AskForSecretsCoords>(realtime::RpcTarget::MasterClient, view->viewID());
}

void SecretVision::AskForSecretsCoords(std::int32_t askerViewId) {
  const realtime::NetworkView* view = view_ ? view_.get() : GetComponent<realtime::NetworkView>();
  // The ID in the argument must name the view that carried the call, so an owner cannot request
  // secrets on behalf of another view.
  if (!view || view->viewID() != askerViewId) {
    engine::Log::Error("AskForSecretsCoords for view " + std::to_string(askerViewId) + " through another view; ignored");
    return;
  }
  const dungeon::RoomsController* registry = engine::Singleton<dungeon::RoomsController>::Get();
  if (!registry) return;
  std::vector<float> points;
  for (const auto& [cellId, room] : registry->rooms()) {
    engine::Vector3 at(0.0f);
    // Rooms without a secret add nothing. Two secrets give six floats: x, y, z of the first, then
    // of the second.
    if (room && room->TryGetBoudersSecretCoords(at)) points.insert(points.end(), {at.x, at.y, at.z});
  }
  if (points.empty()) return;
  GetComponent<realtime::NetworkView>()->RPC<&SecretVision::SpawnSecretsRPC>(realtime::RpcTarget::All, askerViewId, points);
}

void SecretVision::SpawnSecretsRPC(std::int32_t askerViewId, const std::vector<float>& points) {
  if (!IsOwnView(askerViewId)) return;
  if (points.size() % 3 != 0) {
    engine::Log::Error("SpawnSecretsRPC: " + std::to_string(points.size()) + " coordinates are no whole points; the rest dropped");
  }
  // The bound i + 2 keeps each read inside the list. With 7 floats the loop handles i = 0 and i =
  // 3, then stops at 6 and drops the last value.
  for (std::size_t i = 0; i + 2 < points.size(); i += 3) {
    const engine::Vector3 at(points[i], points[i + 1], points[i + 2]);
    engine::GameObject* go = core::PoolsManager::Inst(secretPrefab_, at, engine::Quaternion(1, 0, 0, 0));
    auto* secret = go ? go->GetComponent<dungeon::BoundersSecret>() : nullptr;
    if (!secret) {
      engine::Log::Error("SecretVision: \"" + secretPrefab_ + "\" makes no border secret");
      // The object lacks the needed component, so it is given back rather than left in the level.
      // The loop ends there, since further points would use the same template.
      if (go) core::PoolsManager::DespawnOrDestroy(*go);
      return;
    }
    secret->Set();
  }
}

void SecretVision::Update() {
  if (!view_ || !view_->isMine()) return;
  if (engine::SceneManager::Get().GetActiveScene().name != kLevelScene) return;
  const auto* secrets = dungeon::BoundersSecret::GetSecrets();
  // There may be no list of secrets yet, for example before the first one has been spawned.
  if (!secrets) return;
  const engine::Vector3 eye = transform().position();
  for (const engine::Ref<dungeon::BoundersSecret>& ref : *secrets) {
    dungeon::BoundersSecret* secret = ref.get();
    // An entry may refer to a secret that is already gone, so it is skipped.
    if (!secret) continue;
    // A secret exactly at visionRadius_ counts as in reach. Show is repeated each frame while in
    // reach, whereas Hide runs just for a secret that is still visible.
    if (glm::length(secret->transform().position() - eye) <= visionRadius_) {
      secret->Show();
    } else if (secret->isVisible()) {
      secret->Hide();
    }
  }
}

}  // namespace run
