#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/run/GameModeType.h"

namespace engine {
class GameObject;
class Image;
class WidgetTable;
}  // namespace engine

namespace ui {

// The modes bar's button: opens the game-mode panel, shows the current mode's icon, hides while no
// mode besides adventure is open, and carries the marks of newly opened modes.
class GameModeButton final : public engine::Component {
 public:
  static constexpr const char* adventureModeIcon = "AdventureModeIcon";
  static constexpr const char* hardModeIcon = "HardModeIcon";
  static constexpr const char* timeModeIcon = "TimeModeIcon";
  static constexpr const char* survivalModeIcon = "SurvivalModeIcon";

  static void BindWidgets(engine::WidgetTable& t);
  // The last button made, or none.
  static GameModeButton* Get();

  void Awake() override;
  void Start() override;

  void OnButtonClick();
  void UpdateUI();
  void ShowTimeModeAlert();
  void ShowSurvivalModeAlert();
  void ShowExpeditionAlert();
  void ShowHardModeAlert();

  bool isContentShown() const;
  const std::string& icon() const;
  bool isAlertShown(run::GameModeType mode) const;

 private:
  void OnGameModeClose();
  void OnGameModeUnlock(const run::GameModeType& mode);
  void HideAlerts();
  engine::Routine WaitAndUpdate();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Image> image_;
  engine::Ref<engine::GameObject> hardModeAlert_;
  engine::Ref<engine::GameObject> expeditionAlert_;
  engine::Ref<engine::GameObject> timeModeAlert_;
  engine::Ref<engine::GameObject> survivalModeAlert_;
  core::Subscriptions subs_;
};

}  // namespace ui
