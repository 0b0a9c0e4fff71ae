#pragma once
#include <functional>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Component;
}

namespace backend {

// Watches the one account-link request (link, relink, "PlatformID" write, logout) its owner awaits.
// A reply to an older send is ignored; no answer within answerWait seconds shows the
// connection-problem panel, and the next reconnect attempt sends the request again.
class LinkRequestWatch {
 public:
  // Sends the request; its reply handlers pass the request number to Answers.
  using Sender = std::function<void(unsigned request)>;

  explicit LinkRequestWatch(engine::Component& owner);
  LinkRequestWatch(const LinkRequestWatch&) = delete;
  LinkRequestWatch& operator=(const LinkRequestWatch&) = delete;

  float answerWait = 15.0f;

  // The owner hears reconnect attempts from its creation to its destruction.
  void Subscribe();
  void Send(Sender sender);
  // Whether a reply belongs to the request now awaited; ends the wait when it does.
  bool Answers(unsigned request);
  bool waiting() const { return static_cast<bool>(sender_); }
  bool timedOut() const { return timedOut_; }

 private:
  void SendNow();
  void OnReconnect();
  engine::Routine AnswerTimeout(unsigned request);

  engine::Ref<engine::Component> owner_;
  Sender sender_;
  unsigned request_ = 0;
  bool timedOut_ = false;
  engine::Coroutine timer_;
  core::Subscriptions subs_;
};

}  // namespace backend
