/*
 * Assembles a totem and runs its life on each client: network instantiation starts a delayed fear
 * on the local hero and a lifetime count, and hooks the two triggers once. A cleansing goes from
 * the trigger through an RPC to all clients, where the one whose current hero has the given view
 * id stops the listed buffs. Destruction is left to the master, tested when the count ends and
 * again when mastership changes. Setup has to come before instantiation, because the triggers, the
 * buffs and the lifetime are read from its fields.
 */
#include "src/run/TotemController.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/Trigger.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/run/GameManager.h"

namespace run {

namespace {
constexpr const char* kTotemFearBuff = "FearPlayer";
constexpr float kTotemLifeTime = 20.0f;
// The hero's afflictions the totem's cleansing lifts.
constexpr const char* kTotemCleansedBuffs[] = {"Poison", "Burn", "Chill", "Shock"};

void AddTotemShape(engine::GameObject& parent, const char* name, engine::MeshShape::Shape shape, engine::Vector3 size,
                   engine::Color color, engine::Vector3 offset) {
  engine::GameObject::Create(name, &parent.transform()).AddComponent<engine::MeshShape>().Set(shape, size, color, offset);
}
}  // namespace

void TotemController::BindMethods(engine::MethodTable& t) {
  // Only the master may send this, which fits CleanBuffs: its trigger runs there.
  t.Rpc("ClearBuffsRPC", &TotemController::ClearBuffsRPC, engine::Sender::Master());
}

void TotemController::Build(engine::GameObject& go) {
  using Shape = engine::MeshShape::Shape;
  AddTotemShape(go, "Pillar", Shape::Cylinder, engine::Vector3(0.8f, 2.4f, 0.8f), engine::Color{0.35f, 0.3f, 0.28f},
                engine::Vector3(0, 1.2f, 0));
  AddTotemShape(go, "Face", Shape::Box, engine::Vector3(0.9f, 0.7f, 0.9f), engine::Color{0.55f, 0.2f, 0.15f},
                engine::Vector3(0, 2.7f, 0));
  // The eyes are deeper than the face, 0.95 against 0.9, so they stand out of it instead of
  // vanishing inside.
  AddTotemShape(go, "Eyes", Shape::Box, engine::Vector3(0.6f, 0.12f, 0.95f), engine::Color{0.95f, 0.85f, 0.3f},
                engine::Vector3(0, 2.8f, 0));
  Links links;
  links.cleanTrigger = &engine::GameObject::Create("CleanTrigger", &go.transform()).AddComponent<dungeon::Trigger>();
  links.endTrigger = &engine::GameObject::Create("EndTrigger", &go.transform()).AddComponent<dungeon::Trigger>();
  const effects::BuffAssets& buffs = effects::BuffAssets::Get();
  const effects::BuffBase* fear = buffs.Find(kTotemFearBuff);
  // A missing fear buff is logged but does not stop the build; Fear then finds a null pointer and
  // does nothing.
  if (!fear) engine::Log::Error(std::string("TotemController: no buff ") + kTotemFearBuff);
  std::vector<const effects::BuffBase*> cleansed;
  for (const char* name : kTotemCleansedBuffs) {
    // Only buffs that were found enter the list, which is why ClearBuffsRPC can dereference each
    // entry without a null test.
    if (const effects::BuffBase* buff = buffs.Find(name)) {
      cleansed.push_back(buff);
    } else {
      engine::Log::Error(std::string("TotemController: no buff ") + name);
    }
  }
  go.AddComponent<TotemController>().Setup(links, fear, kTotemLifeTime, std::move(cleansed));
}

void TotemController::Setup(const Links& links, const effects::BuffBase* fearBuff, float lifeTime,
                            std::vector<const effects::BuffBase*> buffsToRemove) {
  cleanTrigger_ = links.cleanTrigger;
  endTrigger_ = links.endTrigger;
  fearBuff_ = fearBuff;
  lifeTime_ = lifeTime;
  buffsToRemove_ = std::move(buffsToRemove);
}

void TotemController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  StartCoroutine(Fear());
  // Every client keeps the count, so a master that takes over later still ends the totem on time.
  expired_ = false;
  StartCoroutine(LifeTime());
  // A repeated instantiation starts both routines again but must not subscribe twice, or one
  // trigger run would send two cleansings. Unhook clears the flag.
  if (hooked_) return;
  // Triggers run on the current master and every client keeps their listeners, so the cleansing
  // moves with mastership.
  if (cleanTrigger_) {
    cleanTrigger_->Subscribe(this, &TotemController::CleanBuffs);
  } else {
    engine::Log::Error("TotemController. cleanTrigger == null");
  }
  if (endTrigger_) {
    endTrigger_->Subscribe(this, &TotemController::EndInteract);
  } else {
    engine::Log::Error("TotemController. endTrigger == null");
  }
  hooked_ = true;
}

engine::Routine TotemController::Fear() {
  co_await engine::WaitForSeconds{kFearDelay};
  // Looked up after the wait, so the hero that is current when the 2 seconds are over is the one
  // frightened, even if there was none at the start.
  engine::GameObject* hero = GameManager::Get().GetCurrentPlayer();
  if (hero && fearBuff_) effects::BuffBase::AddBuff(*fearBuff_, *hero, &gameObject(), &gameObject());
}

engine::Routine TotemController::LifeTime() {
  co_await engine::WaitForSeconds{lifeTime_};
  // Set on every client before the master test, so a client that is not master at that moment
  // still remembers that the time is up.
  expired_ = true;
  DestroyIfMaster();
}

void TotemController::OnMasterClientSwitched(const realtime::RoomPlayer&) {
  // Covers a master that leaves once the time is up but before the totem is gone: the new master
  // finds expired_ set and destroys it. If the switch comes earlier, say at 15 of 20 seconds,
  // nothing happens here and the new master's own count ends the totem.
  if (expired_) DestroyIfMaster();
}

void TotemController::DestroyIfMaster() {
  auto& client = realtime::RealtimeClient::Get();
  if (!client.isMasterClient()) return;
  // The removal goes through the realtime client with the view, as the totem is a networked object
  // and not this client's alone.
  if (auto* view = GetComponent<realtime::NetworkView>()) client.Destroy(*view);
}

void TotemController::CleanBuffs(std::int32_t heroViewId) {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    // Sent to all because the trigger hands over only a view id; each receiver decides for itself
    // whether that hero is its own.
    view->RPC<&TotemController::ClearBuffsRPC>(realtime::RpcTarget::All, heroViewId);
  }
}

void TotemController::ClearBuffsRPC(std::int32_t heroViewId) {
  const realtime::NetworkView* heroView = GameManager::Get().GetCurrentPlayerView();
  // With id 2001, only the client whose current hero has view 2001 goes on; a client without a
  // hero stops here too.
  if (!heroView || heroView->viewID() != heroViewId) return;
  auto* buffs = heroView->GetComponent<effects::CurrentBuffs>();
  if (!buffs) return;
  for (const effects::BuffBase* listed : buffsToRemove_) {
    // The list holds the shared buff assets, while the stop must reach the instance running on
    // this hero, so it is searched by name. A buff the hero does not have gives null and is
    // skipped.
    if (effects::BuffBase* running = buffs->FindBuff(listed->name)) running->ForceStop();
  }
}

void TotemController::EndInteract(std::int32_t) {}

void TotemController::Unhook() {
  // Makes a second call harmless. The triggers are tested again below because either may have been
  // missing when the hooks were made.
  if (!hooked_) return;
  hooked_ = false;
  if (cleanTrigger_) cleanTrigger_->Unsubscribe(this, &TotemController::CleanBuffs);
  if (endTrigger_) endTrigger_->Unsubscribe(this, &TotemController::EndInteract);
}

void TotemController::OnDestroy() { Unhook(); }

}  // namespace run
