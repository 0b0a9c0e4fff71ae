#pragma once
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace core {
struct GuildLevelMap;
}
namespace engine {
class CanvasGroup;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace progression {

class GuildLevelFill;
class StatisticInfoPanelController;

// The end-of-run guild bar. It takes the account's guild level and points when it wakes, before the
// run's gain reaches "GuildExp"; when the statistics update it fades in and pours the gain into
// levels. Each level gained pays a talent point, is reported to analytics and the achievements
// and raises the location levels once the fill ends. The reached level and its points are then
// stored, and a second later the bus hears OnGuildProgressEnd and the hostages share their states,
// which follow the guild level.
class GuildProgressController final : public engine::Component {
 public:
  static constexpr const char* kLevelKey = "GuildLevel";
  static constexpr const char* kExpKey = "GuildExp";
  static constexpr const char* kLocationLevelKey = "LocationLevel_";
  static constexpr int kLocations = 3;
  static constexpr float kAppearSeconds = 0.5f;
  // Before the fill starts.
  static constexpr float kFirstWait = 2.0f;
  static constexpr float kSecondWait = 1.0f;
  static constexpr float kEndDelay = 1.0f;

  static void BindWidgets(engine::WidgetTable& t);

  GuildProgressController();
  ~GuildProgressController() override;

  // Takes the stored level and points (the shipped level table unless one was set).
  void Awake() override;
  // Listens to the statistics panel above it.
  void Start() override;
  void OnDestroy() override;

  // The level table; the stored level and points are taken again.
  void SetGuildLevelMap(const core::GuildLevelMap& map);
  // Reads the points to reach from "GuildExp" and starts the appearance; ignored while a fill runs.
  void UpdateGuildLevel();
  // The appearance's end: the gain shows and the fill starts.
  void OnAppearAnimEnd();

  int curLevel() const;
  int curPoints() const;
  int fullPoints() const { return fullPoints_; }
  bool isEnded() const { return isEnded_; }

 private:
  void Load();
  engine::Routine Appear();
  engine::Routine Fill();
  engine::Routine End();
  void OnLevelGained(int level);

  const core::GuildLevelMap* map_ = nullptr;
  std::unique_ptr<GuildLevelFill> fill_;
  int fullPoints_ = 0;
  bool isRunning_ = false;
  bool isEnded_ = false;
  engine::Json guildLevelGotParams_ = engine::Json::object();
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Text> levelText_;
  engine::Ref<engine::Text> currentExp_;
  engine::Ref<engine::Text> getExp_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<StatisticInfoPanelController> panel_;
  std::uint64_t updateListener_ = 0;
};

}  // namespace progression
