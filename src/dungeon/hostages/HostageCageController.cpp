/*
 * Runs a cage encounter from its creation to the hostage's release. The master makes the hostage
 * and sends its view id to all clients. The trigger starts a forced fight and CallGuards, which
 * makes the guards and sends StartAppearRPC, and each client then plays Cinematic. The last
 * guard's death leads through OpenCage to ReleaseHostageRPC, which frees the hostage and has the
 * master destroy the cage. guardsHealths_ is filled only where CallGuards ran, so the guards'
 * deaths are counted there alone.
 */
#include "src/dungeon/hostages/HostageCageController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioManager.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/camera/Camera.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/LevelDefinition.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/Trigger.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/hostages/GuardAppearController.h"
#include "src/dungeon/hostages/Hostage.h"
#include "src/dungeon/hostages/HostageEvents.h"
#include "src/dungeon/hostages/HostagesController.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/effects/fx/ObjectRemoveFxController.h"
#include "src/hud/CameraController.h"
#include "src/hud/HUDManager.h"
#include "src/mobs/MobController.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/player/health/Health.h"
#include "src/player/hero/PlayerController.h"
#include "src/run/GameManager.h"
#include "src/run/LevelEndPointInteract.h"
#include "src/run/PlayerVisibilityController.h"
#include "src/settings/LevelMusicController.h"
#include "src/skills/core/SkillController.h"

namespace dungeon {

namespace {
bool CageIsMaster() { return realtime::RealtimeClient::Get().isMasterClient(); }

// The portal difficulty, an advanced level's extra and the loop's extra levels.
int GuardLevel() {
  // Difficulty 3 with an advanced extra of 2 and a loop extra of 1 gives level 6. On a level that
  // is not advanced the 2 is dropped, giving 4, and without a director the result is 3.
  int level = net::CitadelPortals::GetDifficult();
  if (const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get()) {
    const core::LevelDefinition* definition = director->GetCurrentLevelDefinition();
    if (definition && definition->isAdvanced) level += definition->advancedDifficult;
    level += director->extraMobLevelsForLoop();
  }
  return level;
}
}  // namespace

// All three are bound with the master as their sender, so the code that sends them has to run
// there.
void HostageCageController::BindMethods(engine::MethodTable& t) {
  t.Rpc("InitCageRPC", &HostageCageController::InitCageRPC, engine::Sender::Master());
  t.Rpc("StartAppearRPC", &HostageCageController::StartAppearRPC, engine::Sender::Master());
  t.Rpc("ReleaseHostageRPC", &HostageCageController::ReleaseHostageRPC, engine::Sender::Master());
}

// Has to run before OnPhotonInstantiate, which already reads the director holder, the interaction
// and the trigger.
void HostageCageController::Setup(const Links& links) {
  guards_ = links.guards;
  openCageDelay_ = links.openCageDelay;
  cageInteract_ = links.cageInteract;
  cageTrigger_ = links.cageTrigger;
  cinematicModelGuardRange_ = links.cinematicModelGuardRange;
  cinematicModelGuardMeele_ = links.cinematicModelGuardMeele;
  directorHolder_ = links.directorHolder;
  cameras_.assign(links.cameras.begin(), links.cameras.end());
  objectRemoveFxController_ = links.objectRemoveFxController;
}

void HostageCageController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  if (directorHolder_) {
    engine::Camera* main = engine::Camera::main();
    // Looked up only when there is a director holder; without one, Cinematic leaves the camera
    // controller alone.
    cameraController_ = main ? main->GetComponent<hud::CameraController>() : nullptr;
    directorHolder_->SetActive(false);
  }
  HostagesController* hostages = engine::Singleton<HostagesController>::Get();
  // Runs on every client, not just on the master.
  if (hostages) hostages->SetIsSpawned();
  if (CageIsMaster()) {
    const std::string name = hostages ? hostages->GetGuildLevelOkHostage() : std::string();
    engine::GameObject* made = name.empty() ? nullptr
                                            : realtime::RealtimeClient::Get().InstantiateSceneObject(
                                                  name, transform().position(), transform().rotation());
    const auto* madeView = made ? made->GetComponent<realtime::NetworkView>() : nullptr;
    auto* view = GetComponent<realtime::NetworkView>();
    if (madeView && view) {
      // The view id is sent because each client has to find its own copy of the hostage.
      view->RPC<&HostageCageController::InitCageRPC>(realtime::RpcTarget::All, madeView->viewID());
    } else {
      // The first cage of a run comes even when no hostage may be freed yet.
      engine::Log::Error("HostageCageController: no hostage qualifies" + (name.empty() ? std::string() : " (" + name + " not made)") +
                         "; the cage holds none");
    }
  }
  if (cageInteract_) cageInteract_->Init();
  if (!cageTrigger_) {
    engine::Log::Error("HostageCageController. cageTrigger == null");
  } else if (!hooked_) {
    // hooked_ keeps the subscription single if this method runs again, and tells OnDestroy whether
    // there is one to remove.
    cageTrigger_->Subscribe(this, &HostageCageController::OnTryOpenCage);
    hooked_ = true;
  }
}

void HostageCageController::OnDestroy() {
  hostage_.reset();
  // The guards are objects of their own and their death handlers hold this, so the handlers must
  // go with the cage.
  UnhookGuards();
  if (cageTrigger_ && hooked_) cageTrigger_->Unsubscribe(this, &HostageCageController::OnTryOpenCage);
  hooked_ = false;
}

void HostageCageController::InitCageRPC(std::int32_t hostageViewId) {
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(hostageViewId);
  Hostage* found = view ? view->GetComponent<Hostage>() : nullptr;
  // After this hostage_ stays as it was. If it is empty, the cage can still be opened, and
  // ReleaseHostageRPC skips the hostage.
  if (!found) {
    engine::Log::Error("InitCageRPC: no hostage with view id " + std::to_string(hostageViewId) + "; ignored");
    return;
  }
  hostage_ = found;
  found->InitHostage();
}

void HostageCageController::ForcedFight(bool start) {
  RoomsController* registry = engine::Singleton<RoomsController>::Get();
  // The current room is looked up again in the registry by its id. When that fails only the fight
  // call is dropped; the cage's own sequence goes on.
  RoomPlacer* room = registry && registry->currRoom() ? registry->GetRoom(registry->currRoom()->id) : nullptr;
  if (!room) {
    engine::Log::Error("HostageCageController: the party stands in no room; no forced fight");
    return;
  }
  if (start) {
    room->ForceStartFight();
  } else {
    room->ForceEndFight();
  }
}

void HostageCageController::OnTryOpenCage(std::int32_t) {
  // The flag is not cleared when the cage opens, so further triggers during or after the fight do
  // nothing.
  if (isOpening_) return;
  isOpening_ = true;
  ForcedFight(true);
  StartCoroutine(CallGuards());
}

engine::Routine HostageCageController::CallGuards() {
  co_await engine::WaitForSeconds{0.0f};
  deadGuards_ = 0;
  auto& client = realtime::RealtimeClient::Get();
  const int level = GuardLevel();
  for (const CageGuard& entry : guards_) {
    // An entry without a guard point puts its guard at the cage itself. The rotation is the cage's
    // in both cases.
    const engine::Vector3 at = entry.GetGuardPoint() ? entry.GetGuardPoint()->transform().position() : transform().position();
    engine::GameObject* guard = client.InstantiateSceneObject(entry.GetGuard(), at, transform().rotation());
    player::Health* health = guard ? player::Health::GetHealth(guard) : nullptr;
    // A skipped guard is not counted and so cannot hold the cage shut: with three entries and one
    // failure, two deaths open it.
    if (!health) {
      engine::Log::Error("HostageCageController: no guard \"" + entry.GetGuard() + "\" could be called in");
      continue;
    }
    HookedGuard hooked{health, 0};
    // Subscribed before the behaviour tree is enabled, so the guard cannot act before its death is
    // being watched. The handler id is kept for unsubscribing.
    hooked.handler = health->onDie.Subscribe([this](player::Health* dead, engine::Vector3) { OnGuardDie(dead); });
    if (auto* controller = guard->GetComponent<mobs::MobController>()) {
      controller->SetMobPrefab(entry.GetGuard());
      controller->UpdateLevel(level);
      controller->SetLevelNoMaster(level);
      controller->ApplyRates();
    }
    guardsHealths_.push_back(hooked);
    if (auto* tree = guard->GetComponent<engine::bt::BehaviourTree>()) tree->EnableTree();
  }
  // Sent even when no guard could be made, because the end of the cinematic is what opens the cage
  // then.
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&HostageCageController::StartAppearRPC>(realtime::RpcTarget::All);
}

void HostageCageController::StartAppearRPC() {
  // Drops a second message while the cinematic is running; the flag is cleared at its end.
  if (isCinematic_) return;
  StartCoroutine(Cinematic());
}

// What is switched before the wait is switched back after it: interface, heroes, music, cameras
// and the cutscene event. A step added to the first half needs its counterpart in the second.
engine::Routine HostageCageController::Cinematic() {
  isCinematic_ = true;
  auto& bus = core::GlobalEventManager::Get();
  bus.GetEvent<core::CutsceneEvent>().Publish(true);
  hud::HUDManager* hudManager = engine::Singleton<hud::HUDManager>::Get();
  if (hudManager) hudManager->HideMainUI();
  SetLocalHeroFree(false);
  SetHeroesShown(false);
  settings::LevelMusicController* music = settings::LevelMusicController::Get();
  if (music) {
    music->StopLevelMusic();
    music->StartBossIntroMusic();
  }
  for (const engine::Ref<engine::GameObject>& camera : cameras_) {
    if (camera) camera->SetActive(true);
  }
  if (cameraController_) cameraController_->set_enabled(false);
  if (directorHolder_) directorHolder_->SetActive(true);
  if (engine::AudioManager::Exists()) {
    engine::Camera* main = engine::Camera::main();
    // The sound plays from the main camera, or from the cage when there is no main camera.
    engine::AudioManager::Get().Play("bossAppearSound", main ? &main->transform() : &transform());
  }
  co_await engine::WaitForSeconds{kCinematicSeconds};
  if (music) {
    music->StopBossIntroMusic(0.1f);
    music->StartBossMusic();
  }
  if (cameraController_) cameraController_->set_enabled(true);
  if (directorHolder_) directorHolder_->SetActive(false);
  for (const engine::Ref<engine::GameObject>& camera : cameras_) {
    if (camera) camera->SetActive(false);
  }
  // The heroes return one frame after the cinematic cameras have been switched off.
  co_await engine::NextFrame{};
  SetHeroesShown(true);
  SetLocalHeroFree(true);
  // The cinematic's guard models go before EndAppear shows the real guards, so the two are not
  // seen together.
  for (const engine::Ref<engine::GameObject>& model : {cinematicModelGuardRange_, cinematicModelGuardMeele_}) {
    if (model) model->SetActive(false);
  }
  if (hudManager) hudManager->ShowMainUI();
  bus.GetEvent<core::CutsceneEvent>().Publish(false);
  isCinematic_ = false;
  // Only the master that called the guards in holds them.
  for (const HookedGuard& entry : guardsHealths_) {
    auto* appear = entry.health ? entry.health->GetComponent<GuardAppearController>() : nullptr;
    if (appear) appear->EndAppear();
  }
  // No guard to beat: the cage opens as if the last had fallen.
  if (isOpening_ && guardsHealths_.empty()) StartCoroutine(OpenCage());
}

// Hiding notes which heroes it hid, and showing goes through that list rather than the current
// players. A hero who joins in between is left alone, and one who has gone is skipped.
void HostageCageController::SetHeroesShown(bool shown) {
  if (!shown) {
    hiddenHeroes_.clear();
    for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
      auto* visibility = hero ? hero->GetComponent<run::PlayerVisibilityController>() : nullptr;
      if (!visibility) continue;
      visibility->HidePlayer();
      hiddenHeroes_.emplace_back(hero);
    }
    return;
  }
  for (const engine::Ref<engine::GameObject>& hero : hiddenHeroes_) {
    if (auto* visibility = hero ? hero->GetComponent<run::PlayerVisibilityController>() : nullptr) visibility->ShowPlayer();
  }
  hiddenHeroes_.clear();
}

// Affects only this client's own hero; each client running the cinematic does the same for its
// own. Movement and skills are handled separately, so a hero lacking one component still has the
// other switched.
void HostageCageController::SetLocalHeroFree(bool free) {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!hero) return;
  if (auto* movement = hero->GetComponent<player::PlayerController>()) {
    movement->set_canMove(free);
    movement->set_canRotate(free);
  }
  if (auto* skills = hero->GetComponent<skills::SkillController>()) skills->SetCanUseSkills(free);
}

void HostageCageController::OnGuardDie(player::Health* health) {
  for (HookedGuard& entry : guardsHealths_) {
    // A handler of 0 marks a guard already counted, so a repeated death event does not raise the
    // count again.
    if (entry.health.get() != health || entry.handler == 0) continue;
    health->onDie.Unsubscribe(entry.handler);
    entry.handler = 0;
    ++deadGuards_;
  }
  // With three hooked guards the third death makes 3 equal 3 and opens the cage.
  if (deadGuards_ == static_cast<int>(guardsHealths_.size())) StartCoroutine(OpenCage());
}

// Reached by the last guard's death or, when there are no guards, by the end of the cinematic. The
// fight ends at once; only the release waits for the delay.
engine::Routine HostageCageController::OpenCage() {
  ForcedFight(false);
  co_await engine::WaitForSeconds{openCageDelay_};
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&HostageCageController::ReleaseHostageRPC>(realtime::RpcTarget::All);
}

void HostageCageController::ReleaseHostageRPC() {
  // A repeated message must not restart the effect or the hostage's release.
  if (isReleased_) return;
  isReleased_ = true;
  if (settings::LevelMusicController* music = settings::LevelMusicController::Get()) music->StopBossMusic();
  float d = 0.0f;
  if (effects::ObjectRemoveFxController* fx = objectRemoveFxController_.get()) {
    fx->StartFx();
    // The cage's removal and the hostage's release share this time: a delay of 0.5 and a dissolve
    // of 1.5 give 2 seconds. Without an effect both use 0.
    d = fx->dissolveDelay() + fx->dissolveTime();
  }
  if (CageIsMaster()) StartCoroutine(DestroyAfter(d));
  // The wait runs as a coroutine of the hostage, not of the cage, which is destroyed after the
  // same delay.
  if (Hostage* freed = hostage_.get()) freed->Release(d);
}

engine::Routine HostageCageController::DestroyAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (auto* view = GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
}

void HostageCageController::UnhookGuards() {
  for (HookedGuard& entry : guardsHealths_) {
    // Guards that are gone, or whose handler was already removed at their death, are passed over.
    if (entry.health && entry.handler != 0) entry.health->onDie.Unsubscribe(entry.handler);
  }
  guardsHealths_.clear();
}

}  // namespace dungeon
