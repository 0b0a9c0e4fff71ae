#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UiEvent.h"

namespace dungeon {
class Trigger;
}

namespace run {

// A level's objective. Idle until its start trigger runs (on the master, since triggers run there
// only), then it reports its start, text updates, failure and success to its listeners.
class Mission : public engine::Component {
 public:
  engine::UiEvent<std::int32_t, std::string>& onStart() { return onStart_; }
  engine::UiEvent<std::int32_t, std::string>& onUpdate() { return onUpdate_; }
  engine::UiEvent<std::int32_t>& onFailed() { return onFailed_; }
  engine::UiEvent<std::int32_t>& onFinish() { return onFinish_; }

  // The authored set-up, before the mission's first frame.
  void set_missionName(std::string name) { missionName_ = std::move(name); }
  void set_title(std::string title) { title_ = std::move(title); }
  void set_missionStartTrigger(dungeon::Trigger* trigger);
  void set_triggerWhenFinish(dungeon::Trigger* trigger);
  const std::string& title() const { return title_; }

  void Start() override;
  void OnDestroy() override;

  // The start trigger's listener; its value is not read.
  void Run(std::int32_t data);
  void Finish();
  void Failed();
  void UpdateTitle(const std::string& t);
  bool IsStarted() const { return isStarted_; }
  std::int32_t GetId() const { return id_; }

 protected:
  virtual void OnStarted() {}

 private:
  std::string missionName_;
  std::string title_;
  engine::Ref<dungeon::Trigger> missionStartTrigger_;
  engine::Ref<dungeon::Trigger> triggerWhenFinish_;
  engine::UiEvent<std::int32_t, std::string> onStart_;
  engine::UiEvent<std::int32_t, std::string> onUpdate_;
  engine::UiEvent<std::int32_t> onFailed_;
  engine::UiEvent<std::int32_t> onFinish_;
  std::int32_t id_ = 0;
  bool isStarted_ = false;
  bool hung_ = false;
};

}  // namespace run
