#include "src/perks/AddPetPerk.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/effects/pets/PetController.h"
#include "src/effects/pets/PetModelController.h"

namespace perks {

void AddPetPerk::Impact(engine::GameObject& hero) const {
  const auto* view = hero.GetComponent<realtime::NetworkView>();
  if (!view || !view->isMine()) return;
  engine::GameObject* made = realtime::RealtimeClient::Get().Instantiate(
      pet, hero.transform().position() + engine::Vector3(0, 0, kPetAhead), engine::Quat::identity());
  auto* controller = made ? made->GetComponent<effects::PetController>() : nullptr;
  if (!controller) {
    engine::Log::Error("AddPetPerk " + name + ": \"" + pet + "\" made no pet");
    return;
  }
  controller->SetOwner(&hero);
  controller->SetDamageCoef(damageCoef);
  // A pet starts hidden; the perk's pet comes with its hero, whether or not the hero is new.
  if (auto* model = made->GetComponent<effects::PetModelController>()) model->ShowModelForNet(0);
}

}  // namespace perks
