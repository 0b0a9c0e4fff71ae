/*
 * Answers who controls a networked object and forwards its remote calls to the client that set it
 * up. Until Setup runs, and after that client unmakes the object, client_ is null: isMine is then
 * false and calls are dropped silently.
 */
#include "realtime/NetworkView.h"

#include "realtime/RealtimeClient.h"

namespace realtime {

void NetworkView::Setup(RealtimeClient& client, std::int32_t viewId, std::int32_t owner, engine::ValueArray data) {
  client_ = &client;
  viewId_ = viewId;
  owner_ = owner;
  data_ = std::move(data);
  syncPosition_ = true;
}

bool NetworkView::isMine() const {
  if (!client_) return false;
  return owner_ == 0 ? client_->isMasterClient() : owner_ == client_->localActorNumber();
}

std::int32_t NetworkView::controllerActorNr() const {
  if (owner_ != 0) return owner_;
  return client_ ? client_->masterActorNumber() : 0;
}

bool NetworkView::isSentByController() const {
  // Actor 0 never counts as a controller, so a message from the room itself cannot match while no
  // master is known.
  return client_ && controllerActorNr() != 0 && client_->messageInfo().senderActor == controllerActorNr();
}

void NetworkView::RPC(const std::string& method, RpcTarget target, std::span<const engine::Value> args) {
  if (client_) client_->SendRpc(*this, method, target, 0, args);
}

void NetworkView::RpcToPlayer(const std::string& method, std::int32_t actor, std::span<const engine::Value> args) {
  if (client_) client_->SendRpc(*this, method, RpcTarget::Player, actor, args);
}

void NetworkView::OnDestroy() {
  if (client_) client_->ForgetView(*this);
}

}  // namespace realtime
