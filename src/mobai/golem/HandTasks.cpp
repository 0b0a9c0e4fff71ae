/*
 * Launches a golem's hands as networked objects, calls them back and removes them. The three tasks
 * share no members; a hand passes between them through the tree's variables, which LaunchHand
 * fills and the other two read. SummonHandsBack listens for each hand's return event, and its
 * OnUpdate compares the count of returned hands with the count it sent for.
 */
#include "src/mobai/golem/HandTasks.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobskills/MechanogolemHandController.h"
#include "src/mobskills/MechanogolemHandsController.h"

namespace mobai {

using engine::bt::TaskStatus;

namespace {
void DestroyOverNetwork(engine::GameObject* go) {
  // Null is accepted, so callers can pass an empty variable's value; an object without a
  // NetworkView is left in place.
  if (!go) return;
  if (auto* view = go->GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
}
}  // namespace

void LaunchHand::Load(engine::bt::TaskReader& reader) {
  reader.Field("hand", hand_);
  reader.Field("handProjectile", handProjectile_);
  reader.Field("launchedHand", launchedHand_);
}

void LaunchHand::OnStart() {
  // A hand already out keeps this from making a second one and overwriting the reference to the
  // first.
  if (launchedHand_.Value()) return;
  engine::GameObject& boss = gameObject();
  auto* bossView = boss.GetComponent<realtime::NetworkView>();
  engine::GameObject* hand = hand_.Value().get();
  if (!bossView || !hand) {
    engine::Log::Error(boss.name() + ": no hand to launch");
    return;
  }
  engine::GameObject* launched =
      realtime::RealtimeClient::Get().InstantiateSceneObject(handProjectile_.Value(), hand->transform().position(), boss.transform().rotation());
  auto* controller = launched ? launched->GetComponent<mobskills::MechanogolemHandController>() : nullptr;
  if (!controller) {
    engine::Log::Error(boss.name() + ": hand template \"" + handProjectile_.Value() + "\" does not fly");
    if (launched) DestroyOverNetwork(launched);
    return;
  }
  // A view id rather than a pointer, since an id means the same object on every client.
  controller->SetMechanogolem(bossView->viewID());
  controller->Launch();
  launchedHand_.SetValue(launched);
  if (auto* hands = boss.GetComponent<mobskills::MechanogolemHandsController>()) hands->HideHand(controller->isRightHand());
}

void SummonHandsBack::Load(engine::bt::TaskReader& reader) {
  reader.Field("launchedRightHand", launchedRightHand_);
  reader.Field("launchedLeftHand", launchedLeftHand_);
}

void SummonHandsBack::OnStart() {
  // Drops the old listeners first; the assignments below would lose their ids.
  Unhook();
  out_ = 0;
  returned_ = 0;
  right_ = {&launchedRightHand_, nullptr, 0};
  left_ = {&launchedLeftHand_, nullptr, 0};
  for (Out* out : {&right_, &left_}) {
    engine::GameObject* go = out->variable->Value().get();
    auto* hand = go ? go->GetComponent<mobskills::MechanogolemHandController>() : nullptr;
    if (!hand) continue;
    out->hand = hand;
    out->listener = hand->onHandReturn().Subscribe([this, out](mobskills::MechanogolemHandController*) { OnHandReturn(*out); });
    ++out_;
  }
  // Summoned only after both are hooked and counted, so a hand that returns at once is still heard
  // and out_ is already final.
  for (Out* out : {&right_, &left_}) {
    if (mobskills::MechanogolemHandController* hand = out->hand.get()) hand->SummonBack();
  }
}

TaskStatus SummonHandsBack::OnUpdate() {
  // A hand taken away on the way counts as back.
  for (Out* out : {&right_, &left_}) {
    // A listener id with no hand means the object vanished before its event. With two out, one
    // returned and one vanished, returned_ reaches 2 and the task succeeds.
    if (out->listener && !out->hand) {
      out->listener = 0;
      ++returned_;
    }
  }
  return returned_ >= out_ ? TaskStatus::Success : TaskStatus::Running;
}

void SummonHandsBack::OnHandReturn(Out& out) {
  mobskills::MechanogolemHandController* hand = out.hand.get();
  if (!hand) return;
  hand->onHandReturn().Unsubscribe(out.listener);
  // Hand and listener are cleared together: a listener left set with no hand would make OnUpdate
  // count this return twice.
  out.hand = nullptr;
  out.listener = 0;
  if (auto* hands = gameObject().GetComponent<mobskills::MechanogolemHandsController>()) hands->ShowHand(hand->isRightHand());
  out.variable->SetValue(nullptr);
  DestroyOverNetwork(&hand->gameObject());
  ++returned_;
}

void SummonHandsBack::Unhook() {
  for (Out* out : {&right_, &left_}) {
    if (mobskills::MechanogolemHandController* hand = out->hand.get()) hand->onHandReturn().Unsubscribe(out->listener);
    out->hand = nullptr;
    out->listener = 0;
  }
}

void DestroyLaunchedHands::Load(engine::bt::TaskReader& reader) {
  reader.Field("launchedRightHand", launchedRightHand_);
  reader.Field("launchedLeftHand", launchedLeftHand_);
}

void DestroyLaunchedHands::OnStart() {
  DestroyOverNetwork(launchedRightHand_.Value().get());
  DestroyOverNetwork(launchedLeftHand_.Value().get());
}

}  // namespace mobai
