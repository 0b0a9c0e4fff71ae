#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "src/core/events/EventHandler.h"

namespace dungeon {

// A named trigger that runs on the room's master client only: it decides everything shared. Every
// client keeps its listeners, so a later master runs them.
class Trigger : public engine::Component {
 public:
  using Handler = core::EventHandler<std::int32_t>;

  // Once-only triggers ignore every run after the first.
  void SetRunsOneTime(bool runsOneTime) { runsOneTime_ = runsOneTime; }

  bool alreadyWasRun() const { return alreadyWasRun_; }
  void set_alreadyWasRun(bool value) { alreadyWasRun_ = value; }

  virtual void Run(std::int32_t data);
  void Subscribe(const Handler& handler);
  void Unsubscribe(const Handler& handler);
  template <class T, class M>
  void Subscribe(T* target, M member) { Subscribe(Handler::Bind(target, member)); }
  template <class T, class M>
  void Unsubscribe(T* target, M member) { Unsubscribe(Handler::Bind(target, member)); }
  std::size_t listenerCount() const { return onTrigger_.size(); }
  std::string GetNameOfTriggeredPlayer() const;

 protected:
  // The master check, the once-only rule and the listeners.
  void RunBase(std::int32_t data);

 private:
  std::vector<Handler> onTrigger_;
  std::string triggerName_;
  bool runsOneTime_ = false;
  bool alreadyWasRun_ = false;
};

}  // namespace dungeon
