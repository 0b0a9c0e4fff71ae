#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEvent.h"
#include "src/events/GameEventChestData.h"

namespace events {

// The older reader of the events configuration: it keeps the chest events only, by the local
// clock, and tells the game modes with run::OnGameEventsLoadEvent after every read.
class GameEventsSystem final : public engine::Component {
 public:
  // nullptr before the game's controllers are built.
  static GameEventsSystem* Get();

  void Awake() override;

  // Every read event whose end is still ahead, started or not.
  const std::vector<std::shared_ptr<GameEvent>>& GetActiveEvents() const { return activeEvents_; }
  // The read events announced and not yet started; each is in the active list too.
  const std::vector<std::shared_ptr<GameEvent>>& GetAnnounceEvents() const { return announceEvents_; }

  // Both lists anew from the login's events document, then OnGameEventsLoadEvent.
  void ParseConfig();
  // The same from a given document; none or an empty text leaves both lists empty.
  void ParseConfig(const std::optional<std::string>& document);

  // The first active time-mode event not over yet, or none.
  std::shared_ptr<TimeModeEventData> GetTimeModeEventData() const;
  // The first active survival-mode event running now, or none.
  std::shared_ptr<SurvivalModeEventData> GetSurvivalModeEventData() const;
  // The first announced survival-mode event whose announcement has come and whose start has not.
  std::shared_ptr<SurvivalModeEventData> GetSurvivalModeAnnounceEventData() const;

 private:
  // On the login and at a time-mode event's end.
  void ReadAgain();
  void Read(const std::string& document);

  std::vector<std::shared_ptr<GameEvent>> activeEvents_;
  std::vector<std::shared_ptr<GameEvent>> announceEvents_;
  core::Subscriptions subs_;
};

}  // namespace events
