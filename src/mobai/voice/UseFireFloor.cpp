#include "src/mobai/voice/UseFireFloor.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "src/dungeon/objects/FireFloor.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/settings/audio/VelizarVoice.h"

namespace mobai {

void UseFireFloor::OnAwake() {
  voice_ = gameObject().GetComponent<settings::VelizarVoice>();
  FindFloor();
}

void UseFireFloor::FindFloor() {
  const dungeon::RoomsController* rooms = engine::Singleton<dungeon::RoomsController>::Get();
  const dungeon::RoomPlacer* end = rooms && rooms->endRoom() ? rooms->GetRoom(rooms->endRoom()->id) : nullptr;
  floor_ = end ? end->fireFloor() : nullptr;
}

engine::bt::TaskStatus UseFireFloor::OnUpdate() {
  // The master places the floor as the fight starts, which may be after the tree woke.
  if (!floor_) FindFloor();
  dungeon::FireFloor* floor = floor_.get();
  if (floor && !floor->IsFloorActive()) {
    // A boss given its voice after its tree woke still announces; one without a voice stays silent.
    if (!voice_) voice_ = gameObject().GetComponent<settings::VelizarVoice>();
    if (settings::VelizarVoice* voice = voice_.get()) voice->StartFireFloorVoice();
    floor->ActivateFireFloor();
  }
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
