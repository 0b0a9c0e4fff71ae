/*
 * Keeps scripted faults in one queue and spends them request by request. The adders build a Fault
 * and pass it to Add, Take uses up the first match, and Wait sleeps until its time is over or Stop
 * signals. After Stop, waits return at once until Resume clears the flag.
 */
#include "server/ServerTestControls.h"

#include <chrono>
#include <utility>

namespace server {

void ServerTestControls::MakeSlow(int milliseconds, int count, std::string method) {
  Add({Kind::Slow, std::move(method), count, milliseconds, 0});
}

void ServerTestControls::MakeReplySlow(int milliseconds, int count, std::string method) {
  Add({Kind::SlowReply, std::move(method), count, milliseconds, 0});
}

void ServerTestControls::Drop(int count, std::string method) { Add({Kind::Drop, std::move(method), count, 0, 0}); }

void ServerTestControls::Fail500(int count, std::string method) {
  Add({Kind::Http500, std::move(method), count, 0, 0});
}

void ServerTestControls::AnswerCode(int code, int count, std::string method) {
  Add({Kind::Code, std::move(method), count, 0, code});
}

void ServerTestControls::Clear() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

int ServerTestControls::faultsLeft() {
  std::lock_guard lock(mutex_);
  int count = 0;
  for (const Fault& fault : faults_) count += fault.count;
  return count;
}

void ServerTestControls::Add(Fault fault) {
  // Take decrements before comparing with zero, so an entry queued with 0 would go to -1 and stay
  // in the queue.
  if (fault.count <= 0) return;
  std::lock_guard lock(mutex_);
  faults_.push_back(std::move(fault));
}

std::optional<ServerTestControls::Fault> ServerTestControls::Take(const std::string& method) {
  std::lock_guard lock(mutex_);
  for (auto it = faults_.begin(); it != faults_.end(); ++it) {
    if (!it->method.empty() && it->method != method) continue;
    // Copied before the decrement, because the erase destroys the entry; a fault with count 2 is
    // returned with 2 and leaves 1 queued.
    Fault fault = *it;
    if (--it->count == 0) faults_.erase(it);
    return fault;
  }
  return std::nullopt;
}

void ServerTestControls::Wait(int milliseconds) {
  // The wait releases the mutex while asleep, so other threads can still add and take faults.
  std::unique_lock lock(mutex_);
  if (milliseconds < 0) {
    wake_.wait(lock, [this] { return stopping_; });
  } else {
    wake_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stopping_; });
  }
}

void ServerTestControls::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
}

void ServerTestControls::Resume() {
  std::lock_guard lock(mutex_);
  stopping_ = false;
}

}  // namespace server
