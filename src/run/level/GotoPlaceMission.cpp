/*
 * Waits for its place trigger once started and finishes the mission when the trigger reports;
 * hung_ records the subscription, so a repeated start adds none and OnDestroy undoes only one that
 * was made.
 */
#include "src/run/level/GotoPlaceMission.h"

#include "src/dungeon/PlaceTrigger.h"

namespace run {

void GotoPlaceMission::set_placeTrigger(dungeon::PlaceTrigger* trigger) { placeTrigger_ = trigger; }

void GotoPlaceMission::OnStarted() {
  dungeon::PlaceTrigger* trigger = placeTrigger_.get();
  if (!trigger || hung_) return;
  trigger->Subscribe(this, &GotoPlaceMission::OnPlaceReached);
  hung_ = true;
}

void GotoPlaceMission::OnPlaceReached() { Finish(); }

void GotoPlaceMission::OnDestroy() {
  if (dungeon::PlaceTrigger* trigger = placeTrigger_.get(); trigger && hung_) {
    trigger->Unsubscribe(this, &GotoPlaceMission::OnPlaceReached);
  }
  hung_ = false;
  Mission::OnDestroy();
}

}  // namespace run
