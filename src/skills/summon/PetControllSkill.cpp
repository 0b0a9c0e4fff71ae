/*
 * Keeps one pet for the hero through casts, deaths and level changes. A cast kills the current
 * pet, and SpawnPet creates the next and has every client set it up through InitPetRPC. Two fields
 * carry the state: pet_ is set where the pet was spawned, while isPetSpawned_ is also set on the
 * receivers and tells a new pet from a returning one. After a level change EndTeleport uses that
 * flag to decide whether to spawn the pet again. Forget resets everything together.
 */
#include "src/skills/summon/PetControllSkill.h"

#include <string>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/SummonSkillDescriptions.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/effects/pets/PetController.h"
#include "src/effects/pets/PetFxController.h"
#include "src/effects/pets/PetHealth.h"
#include "src/effects/pets/PetModelController.h"
#include "src/effects/pets/PetTeleportController.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManagerEvents.h"
#include "src/skills/area/AreaSkillRules.h"
#include "src/skills/core/SkillController.h"

namespace skills {

namespace {
// (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). A vector of almost no length gives zero, which
// callers turn into the hero's own position.
engine::Vector3 Normalised(engine::Vector3 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : engine::Vector3(0);
}

engine::Vector3 Walkable(engine::Vector3 point) {
  engine::NavMeshHit hit;
  // If no walkable spot lies within kNavReach, the point is used as it came, so a cast is not
  // refused for its place.
  return engine::NavMesh::SamplePosition(point, hit, PetControllSkill::kNavReach, engine::NavMesh::AllAreas) ? hit.position : point;
}
}  // namespace

void PetControllSkill::BindMethods(engine::MethodTable& t) {
  // Sent on the hero's view by the client deciding for it: its owner, the master for a bot.
  t.Rpc("InitPetRPC", &PetControllSkill::InitPetRPC, engine::Sender::Owner());
}

void PetControllSkill::OnAwake() {
  HeroSkill::OnAwake();
  subs_.Add<core::ReturnToCitadelEvent>(this, &PetControllSkill::EndTeleport);
  subs_.Add<core::HeroEnterLevelEvent>(this, &PetControllSkill::OnHeroEnterLevel);
  subs_.Add<core::PlayerLeftRoomEvent>(this, &PetControllSkill::OnPlayerLeftRoom);
}

void PetControllSkill::OnDestroy() {
  // Subscriptions go first, so no level event can bring a pet back while this skill is being taken
  // down.
  subs_.Clear();
  KillPet();
  Forget();
}

void PetControllSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<PetControllSkillDescription>(description, "PetControllSkill");
}

void PetControllSkill::Cast() {
  engine::GameObject* hero = playerGo();
  const auto* controller = hero ? hero->GetComponent<player::PlayerController>() : nullptr;
  if (!controller || !OwnHeroView()) return;
  const engine::Vector3 ahead = Normalised(controller->LookPoint());
  // The look point is used as a direction: whatever its length, the pet is aimed kCastDistance
  // from the hero and then moved to walkable ground.
  CastToPoint(Walkable(hero->transform().position() + ahead * kCastDistance));
}

void PetControllSkill::CastToPoint(engine::Vector3 point) {
  if (!myDescription_ || !OwnHeroView()) return;
  // The old pet goes before the new one is made. This also clears isPetSpawned_, without which
  // InitPetRPC would take the new pet for a returning one and skip its visual. If the spawn then
  // fails, the hero is left without a pet but no mana is spent.
  KillPet();
  if (!SpawnPet(point)) return;
  engine::GameObject* pet = pet_.get();
  auto* model = pet->GetComponent<effects::PetModelController>();
  if (auto* fx = pet->GetComponent<effects::PetFxController>()) {
    fx->ShowSummonFxForNet(kSummonFxDelay);
    // With a summon visual the model waits for kModelDelay; without one there is nothing to wait
    // for and it shows at once.
    if (model) model->ShowModelForNet(kModelDelay);
  } else if (model) {
    model->ShowModelForNet(0);
  }
  if (auto* skills = playerGo()->GetComponent<SkillController>()) skills->ReduceMana(static_cast<std::int32_t>(myDescription_->spellSlot));
}

bool PetControllSkill::SpawnPet(engine::Vector3 point) {
  realtime::NetworkView* view = OwnHeroView();
  if (!myDescription_ || !view) return false;
  engine::GameObject* pet = realtime::RealtimeClient::Get().Instantiate(myDescription_->petTemplate, point, playerGo()->transform().rotation());
  const auto* petView = pet ? pet->GetComponent<realtime::NetworkView>() : nullptr;
  if (!petView) {
    engine::Log::Error("pet is null");
    return false;
  }
  pet_ = pet;
  const auto* params = playerGo()->GetComponent<player::PlayerParams>();
  // Sent as a whole number with the fraction dropped, so 42.9 travels as 42 and the clients build
  // the pet's stats from the same value.
  const auto skillPower = static_cast<std::int32_t>(params ? params->skillPower.GetValue() : 0.0f);
  view->RPC<&PetControllSkill::InitPetRPC>(realtime::RpcTarget::All, view->viewID(), petView->viewID(), skillPower);
  // Set after the RPC call: earlier, InitPetRPC on this client would find the flag raised and
  // leave out the visual of a new pet.
  isPetSpawned_ = true;
  return true;
}

void PetControllSkill::InitPetRPC(std::int32_t heroViewId, std::int32_t petViewId, std::int32_t skillPower) {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  realtime::NetworkView* petView = client.FindView(petViewId);
  realtime::NetworkView* heroView = client.FindView(heroViewId);
  auto* health = petView ? petView->GetComponent<effects::PetHealth>() : nullptr;
  auto* params = petView ? petView->GetComponent<player::PlayerParams>() : nullptr;
  if (!myDescription_ || !health || !params || !heroView) {
    engine::Log::Error("PetControllSkill: \"InitPetRPC\" names view " + std::to_string(petViewId) + " or " +
                         std::to_string(heroViewId) + ", which is no pet or hero here; skipped");
    return;
  }
  // The visual greets a new pet only, not one brought back after a level change.
  if (!myDescription_->spawnFx.empty() && !isPetSpawned_) {
    AreaSkillRules::SpawnFx(myDescription_->spawnFx, heroView->transform().position(), heroView->transform().rotation(), kFxSeconds);
  }
  const auto power = static_cast<float>(skillPower);
  // With a coefficient of 2, a power of 30 and a base of 100 the pet gets 2 * 30 + 100 = 160. The
  // full value has to be updated before SetHealth reads it, or the pet would start from the old
  // maximum.
  params->maxHp.baseValue = myDescription_->hpSpCoef * power + static_cast<float>(myDescription_->hp);
  params->maxHp.UpdateFullVal();
  health->SetHealth(static_cast<int>(params->maxHp.GetValue()));
  params->skillPower.baseValue = myDescription_->damageSpCoef * power + static_cast<float>(myDescription_->damage);
  params->skillPower.UpdateFullVal();
  if (auto* controller = petView->GetComponent<effects::PetController>()) controller->SetOwner(&heroView->gameObject());
  // Every copy follows its pet, so the visual shows for new pets only on every client.
  if (effects::PetHealth* previous = petHealth_.get(); previous && dieHandler_) previous->onDie.Unsubscribe(dieHandler_);
  // By now the previous pet's handler has been removed; otherwise its late death would make this
  // client forget the new pet.
  petHealth_ = health;
  dieHandler_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { OnPetDie(); });
  isPetSpawned_ = true;
}

void PetControllSkill::KillPet() {
  engine::GameObject* pet = pet_.get();
  auto* health = pet ? pet->GetComponent<effects::PetHealth>() : nullptr;
  // Kill may lead through onDie to OnPetDie and so to Forget already; the Forget below then finds
  // nothing left to undo, and it still covers a pet that was dead or gone.
  if (health && !health->isDead()) health->Kill();
  Forget();
}

void PetControllSkill::OnPetDie() {
  // A pet replaced by the next cast has already been forgotten; its death changes nothing more.
  Forget();
}

// Can be run again without effect, since a handler of 0 means not subscribed. The handler is
// removed before petHealth_ is cleared because the reference is needed to reach the signal.
void PetControllSkill::Forget() {
  if (effects::PetHealth* health = petHealth_.get(); health && dieHandler_) health->onDie.Unsubscribe(dieHandler_);
  petHealth_ = nullptr;
  dieHandler_ = 0;
  pet_ = nullptr;
  isPetSpawned_ = false;
}

void PetControllSkill::EndTeleport() {
  engine::GameObject* hero = playerGo();
  // The flag outlives the pet object when a level change removes it without a death, and that is
  // what brings the pet back. A pet that died has cleared it, so nothing returns.
  if (!isPetSpawned_ || !hero || !OwnHeroView()) return;
  // A pet that outlived the change of level gives way, so the hero never has two.
  if (engine::GameObject* old = pet_.get()) {
    if (auto* view = old->GetComponent<realtime::NetworkView>(); view && view->isMine()) realtime::RealtimeClient::Get().Destroy(*view);
  }
  // A random direction on the ground plane: (6, 0, -8) becomes (0.6, 0, -0.8), and at a distance
  // of 5 the pet appears at (3, 0, -4) from the hero.
  const engine::Vector3 direction = Normalised(engine::Vector3(engine::Random::Range(-10.0f, 10.0f), 0, engine::Random::Range(-10.0f, 10.0f)));
  const auto distance = static_cast<float>(engine::Random::Range(kMinReturnDistance, kMaxReturnDistance));
  // SpawnPet runs with isPetSpawned_ still true, so no spawn visual plays here, and no mana is
  // taken because that happens in CastToPoint.
  if (!SpawnPet(hero->transform().position() + direction * distance)) return;
  if (auto* teleport = pet_->GetComponent<effects::PetTeleportController>()) teleport->OnPlayerAppear();
}

void PetControllSkill::OnHeroEnterLevel() { StartCoroutine(EndTeleportLater()); }

engine::Routine PetControllSkill::EndTeleportLater() {
  co_await engine::WaitForSeconds{kEnterLevelDelay};
  // The checks are made after the wait, so a pet that died or a room that was left in the meantime
  // stops the return.
  EndTeleport();
}

void PetControllSkill::OnPlayerLeftRoom() {
  // Lowering the flag is enough to keep a later level event from bringing the pet back.
  if (OwnHeroView()) isPetSpawned_ = false;
}

}  // namespace skills
