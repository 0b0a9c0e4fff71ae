#include "src/dungeon/objects/FireFloor.h"

#include <string>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "src/core/data/FireFloorAnimationsMap.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"

namespace dungeon {

namespace {
constexpr engine::Color kWarning{0.95f, 0.55f, 0.10f};
constexpr engine::Color kBurning{0.90f, 0.15f, 0.05f};

// The patterns, or none when the file can't be read (logged once per ask).
const core::FireFloorAnimationsMap* Patterns() {
  try {
    return &core::FireFloorAnimationsMap::Get();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Fire floor patterns not read, the floor stays cold: ") + error.what());
    return nullptr;
  }
}
}  // namespace

void FireFloor::BindMethods(engine::MethodTable& t) {
  t.Rpc("PlayAnimationRPC", &FireFloor::PlayAnimationRPC, engine::Sender::Master());
}

void FireFloor::SetPlate(engine::MeshShape& plate) {
  plate_ = &plate;
  Glow(false, false);
}

void FireFloor::OnPhotonInstantiate(const realtime::MessageInfo&) {
  isActive_ = false;
  Glow(false, false);
  const RoomsController* rooms = engine::Singleton<RoomsController>::Get();
  RoomPlacer* end = rooms && rooms->endRoom() ? rooms->GetRoom(rooms->endRoom()->id) : nullptr;
  if (end) end->SetFireFloor(*this);
}

void FireFloor::ActivateFireFloor() {
  const core::FireFloorAnimationsMap* patterns = Patterns();
  if (!patterns || patterns->Count() == 0) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&FireFloor::PlayAnimationRPC>(realtime::RpcTarget::All, static_cast<std::int32_t>(patterns->GetRandomAnimationIndex()));
  }
}

void FireFloor::PlayAnimationRPC(std::int32_t index) {
  const core::FireFloorAnimationsMap* patterns = Patterns();
  if (!patterns || index < 0 || index >= patterns->Count()) {
    engine::Log::Error("PlayAnimationRPC: no fire floor pattern " + std::to_string(index) + "; ignored");
    return;
  }
  StopCoroutine(animation_);
  animation_ = StartCoroutine(PlayAnimation(index));
}

engine::Routine FireFloor::PlayAnimation(int index) {
  isActive_ = true;
  for (const core::FireFloorFrame& frame : core::FireFloorAnimationsMap::Get().Item(index).frames) {
    Glow(true, false);
    co_await engine::WaitForSeconds{frame.prepareTime};
    Glow(true, true);
    co_await engine::WaitForSeconds{frame.activeTime};
    Glow(false, false);
    co_await engine::WaitForSeconds{frame.nexFrameDelay};
  }
  isActive_ = false;
}

void FireFloor::Glow(bool shown, bool burning) {
  engine::MeshShape* plate = plate_.get();
  if (!plate) return;
  plate->set_color(burning ? kBurning : kWarning);
  plate->gameObject().SetActive(shown);
}

}  // namespace dungeon
