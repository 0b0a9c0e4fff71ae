#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/run/GameModeType.h"

namespace engine {
class GameObject;
class RectTransform;
class WidgetTable;
}  // namespace engine

namespace ui {

class MapElement;

// The menu's world strip: one card per world, stepped with two arrows. A world is open up to the
// highest world reached (in hard mode the highest hard-mode world) and pays 100 % there (120 % in
// hard mode), 20 points less per world behind, never below 0. Making a card current records the
// world for the mode and tells the play button whether it is locked.
class WorldsSelectPanel final : public engine::Component {
 public:
  static constexpr const char* adventureMapKey = "AdventureModeMapNumber";
  static constexpr const char* hardModeMapKey = "HardModeMapNumber";
  static constexpr float animationTime = 0.25f;
  static constexpr float itemsDistance = 712.0f;
  static constexpr float currentScale = 1.4f;

  static void BindWidgets(engine::WidgetTable& t);

  // The chosen worlds per mode (0 when absent); the setters write only a change.
  static int GetAdventureModMap();
  static void SetAdventureModMap(int world);
  static int GetHardModeMap();
  static void SetHardModeMap(int world);
  // A quest's world as a world of the strip: one out of range is logged and clamped.
  static int QuestWorld(int world);
  static int GetRewardVal(int world);
  static int GetRewardValHardMode(int world, int hardWorld);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnLeftClick();
  void OnRightClick();

  int mapNumber() const { return mapNumber_; }
  bool canSwinch() const { return canSwinch_; }
  const MapElement* element(int world) const;

 private:
  void FillLevels();
  void SetCurrentMap();
  void ChooseMap(bool locked);
  void UpdateSelectButtons();
  void Step(int direction);
  void OnWorldChanged();
  void OnWorldOpened(const int&) { OnWorldChanged(); }
  static int GetLastNormalLevelNumber();
  void OnLanguageChange();
  // Open up to limit (the highest world reached, or the party's world); shares by the highest
  // world reached.
  void RefreshAdventure(int limit);
  void OnAdventureButtonClick();
  void OnHardModeButtonClick();
  void OnQuestMapSelect(const std::pair<int, run::GameModeType>& quest);
  engine::Routine WaitAndSetMap();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::GameObject> leftButton_;
  engine::Ref<engine::GameObject> rightButton_;
  engine::Ref<engine::RectTransform> line_;
  std::vector<engine::Ref<MapElement>> elements_;
  int mapNumber_ = 0;
  bool canSwinch_ = true;
  std::uint64_t languageListener_ = 0;
  core::Subscriptions subs_;
};

}  // namespace ui
