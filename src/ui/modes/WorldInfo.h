#pragma once
#include <cstdint>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

// The main menu's caption of the world of the next run: "3. " and the upper-cased name, on a
// background that shows the current mode; in the time and survival modes the event's map name.
class WorldInfo final : public engine::Component {
 public:
  static constexpr const char* adventureModeSprite = "AdventureCaptionBg";
  static constexpr const char* hardModeSprite = "HardCaptionBg";
  static constexpr const char* timeModeSprite = "TimeCaptionBg";
  static constexpr const char* survivalModeSprite = "SurvivalCaptionBg";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The world of the next run; in time mode the time-mode event's world.
  void SetCurrentWorldNumber();
  // A world without a translated name (or outside the world table) gets an empty caption.
  void SetLevelName();

  int worldNum() const { return worldNum_; }
  engine::Text* worldName() const { return worldName_.get(); }
  engine::Image* worldNameBg() const { return worldNameBg_.get(); }

 private:
  void OnWorldSelectEvent(const std::pair<int, bool>& world);
  void OnWorldChanged(const int&) { SetCurrentWorldNumber(); }
  void OnModeSwitched();
  // The strip and the world of the next run follow a mode switch in the same publication.
  engine::Routine WaitAndUpdate();

  engine::Ref<engine::Text> worldName_;
  engine::Ref<engine::Image> worldNameBg_;
  int worldNum_ = 0;
  std::uint64_t languageListener_ = 0;
  core::Subscriptions subs_;
};

}  // namespace ui
