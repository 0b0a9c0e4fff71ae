/*
 * Sends one request at a time under a fresh number and starts a timer for it. A reply counts only
 * while its number is the current one, and it ends the wait. A timeout keeps the sender, so that
 * the next reconnect event, once Subscribe has been called, can repeat the request under a new
 * number.
 */
#include "src/backend/account/LinkRequestWatch.h"

#include <string>

#include "engine/Component.h"
#include "engine/Log.h"
#include "src/backend/rpc/ServerRequestEvents.h"
#include "src/backend/startup/ServerConnectionEvents.h"
#include "src/core/events/GlobalEventManager.h"

namespace backend {

LinkRequestWatch::LinkRequestWatch(engine::Component& owner) : owner_(&owner) {}

void LinkRequestWatch::Subscribe() {
  subs_.Add<OnTryDataServerReconnectEvent>(this, &LinkRequestWatch::OnReconnect);
}

void LinkRequestWatch::Send(Sender sender) {
  sender_ = std::move(sender);
  SendNow();
}

void LinkRequestWatch::SendNow() {
  timedOut_ = false;
  // A new number makes replies to the previous send stale: after sends 1 and 2, Answers(1) returns
  // false.
  const unsigned request = ++request_;
  if (engine::Component* owner = owner_.get()) {
    if (timer_) owner->StopCoroutine(timer_);
    timer_ = owner->StartCoroutine(AnswerTimeout(request));
  }
  // A copy: the sender may answer at once and start the next request.
  const Sender sender = sender_;
  sender(request);
}

bool LinkRequestWatch::Answers(unsigned request) {
  if (!sender_ || request != request_) return false;
  // With the sender gone, a second reply bearing the same number is refused, and a reconnect has
  // nothing to repeat.
  sender_ = {};
  timedOut_ = false;
  if (engine::Component* owner = owner_.get(); owner && timer_) owner->StopCoroutine(timer_);
  timer_ = {};
  return true;
}

void LinkRequestWatch::OnReconnect() {
  if (sender_ && timedOut_) SendNow();
}

engine::Routine LinkRequestWatch::AnswerTimeout(unsigned request) {
  co_await engine::WaitForSeconds{answerWait};
  if (request != request_ || !sender_) co_return;
  timer_ = {};
  timedOut_ = true;
  engine::Log::Error("Account link: no answer within " + std::to_string(answerWait) + " s; sent again on reconnect");
  // Given up like a request without a response: the connection-problem panel shows.
  core::GlobalEventManager::Get().GetEvent<OnServerRequestErrorEvent>().Publish(0);
}

}  // namespace backend
