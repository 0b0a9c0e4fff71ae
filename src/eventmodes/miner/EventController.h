#pragma once
#include <memory>
#include <utility>

#include "engine/Component.h"
#include "engine/Json.h"
#include "src/core/events/Subscriptions.h"
#include "src/eventmodes/miner/EventConfig.h"
#include "src/eventmodes/miner/EventData.h"
#include "src/eventmodes/miner/generator/RandomSource.h"
#include "src/events/GameEventData.h"

namespace eventmodes::miner {

// The one manager of the miner board, kept across scenes: builds the week's record from the events
// configuration, and restores and stores the week in "miner_event_data".
class EventController final : public engine::Component {
 public:
  // nullptr before the game's controllers are built.
  static EventController* Get();

  void Awake() override;
  void OnDestroy() override;

  // The record of the running (or coming) week of a "miner_event" entry, numbered from its
  // "statDate"; a second entry gets a blank record that has ended. nullptr, logged, for an entry
  // without its dates or without a usable configuration.
  std::shared_ptr<events::GameEventData> AddEvent(const engine::Json& entry);
  // Restores the stored week, or starts a fresh one with level 0 laid out and quests drawn, and saves.
  void SetProgressData();
  void SaveData();

  const std::shared_ptr<EventData>& eventData() const { return eventData_; }
  // The shipped configuration unless one is given (tests); nullptr when the file cannot be read.
  const EventConfig* config() const { return config_; }
  void SetConfig(const EventConfig& config) { config_ = &config; }
  void SetRandomSource(std::unique_ptr<generator::RandomSource> random) { random_ = std::move(random); }

 private:
  void OnGameEventManagerReady();
  void StartFreshWeek();

  const EventConfig* config_ = nullptr;
  std::shared_ptr<EventData> eventData_;
  std::unique_ptr<generator::RandomSource> random_ = std::make_unique<generator::RngRandomSource>();
  bool isInited_ = false;
  core::Subscriptions subs_;
};

}  // namespace eventmodes::miner
