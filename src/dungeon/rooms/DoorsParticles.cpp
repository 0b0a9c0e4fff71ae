/*
 * Spawns a door's three effects once and keeps at most one of them active. Room events carry a
 * state to Show, which picks an effect; ShowParticle then turns off the current one before turning
 * on the next. SetParticles has to run before OnPhotonInstantiate, since the names are read there.
 * A missing template leaves an empty reference, and showing it simply leaves no effect active.
 */
#include "src/dungeon/rooms/DoorsParticles.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "src/dungeon/rooms/RoomDoor.h"
#include "src/dungeon/rooms/RoomEvents.h"

namespace dungeon {

void DoorsParticles::SetParticles(const std::string& openDoorParticle, const std::string& canOpenDoorParticle,
                                  const std::string& closedDoorParticle) {
  openDoorParticle_ = openDoorParticle;
  canOpenDoorParticle_ = canOpenDoorParticle;
  closedDoorParticle_ = closedDoorParticle;
}

void DoorsParticles::OnPhotonInstantiate(const realtime::MessageInfo&) {
  if (curOpenParticle_ || curCanOpenParticle_ || curClosedParticle_) return;
  subs_.Add<DoorsParticlesChangeEvent>(this, &DoorsParticles::OnDoorsParticlesChange);
  curOpenParticle_ = Spawn(openDoorParticle_);
  curCanOpenParticle_ = Spawn(canOpenDoorParticle_);
  curClosedParticle_ = Spawn(closedDoorParticle_);
  for (const auto* particle : {&curOpenParticle_, &curCanOpenParticle_, &curClosedParticle_}) {
    if (*particle) (*particle)->SetActive(false);
  }
  roomDoor_ = GetComponent<RoomDoor>();
  ShowParticle(curClosedParticle_);
  // Until the door has opened once, the previous state therefore brings up the can-open effect,
  // not the closed one.
  lastParticle_ = curCanOpenParticle_;
  isOpen_ = false;
}

engine::Ref<engine::GameObject> DoorsParticles::Spawn(const std::string& templateName) {
  engine::TemplateRef found = engine::TemplateRegistry::Get().Find(templateName);
  if (!found) {
    engine::Log::Warning("DoorsParticles: no effect \"" + templateName + "\"");
    return {};
  }
  // Position and parent come from the anchor, but the rotation is the door's own.
  engine::Transform& anchor = particlePoint_ ? particlePoint_->transform() : transform();
  return engine::Ref<engine::GameObject>(&found->Instantiate(anchor.position(), transform().rotation(), &anchor));
}

void DoorsParticles::ShowParticle(const engine::Ref<engine::GameObject>& particle) {
  if (curParticle_) curParticle_->SetActive(false);
  if (particle) particle->SetActive(true);
  curParticle_ = particle;
}

void DoorsParticles::ShowOpen() {
  // isOpen_ stays set after the first success, so a later open request changes nothing. After
  // battleClose it is the previous state that brings the open effect back, through lastParticle_.
  if (!roomDoor_ || roomDoor_->isLocked() || isOpen_) return;
  isOpen_ = true;
  ShowParticle(curOpenParticle_);
  lastParticle_ = curOpenParticle_;
}

void DoorsParticles::Show(DoorParticleSet state) {
  switch (state) {
    case DoorParticleSet::previous:
      if (lastParticle_.get() != curParticle_.get()) ShowParticle(lastParticle_);
      break;
    case DoorParticleSet::battleClose:
      ShowParticle(curClosedParticle_);
      break;
    case DoorParticleSet::close:
      if (roomDoor_ && roomDoor_->isLocked()) {
        ShowParticle(curClosedParticle_);
      } else {
        ShowOpen();
      }
      break;
    case DoorParticleSet::open:
      ShowOpen();
      break;
  }
}

void DoorsParticles::OnDoorsParticlesChange(DoorsParticlesChangeEventArgs* const& args) {
  if (args) Show(args->doorParticle);
}

}  // namespace dungeon
