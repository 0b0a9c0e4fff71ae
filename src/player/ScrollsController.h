#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct EndGameEventArgs;
struct Scrolls;
}  // namespace core
namespace effects {
class GameEffect;
}

namespace player {

// The run's scroll set: at its start a draw of the level-1 scrolls the player's atlas has open,
// each with its level-2 form at index + count. A scroll's name and description stay hidden until
// it, or its pair, is identified. The first instance stays across level loads and ends with the
// run; identification lives in memory only.
class ScrollsController final : public engine::Component {
 public:
  static constexpr const char* kUnidentifiedName = "tkScrollIdentifyedName";
  static constexpr const char* kUnidentifiedDescription = "tkScrollIdentifyedDescription";
  // The pooled pick-up that carries one scroll.
  static constexpr const char* kScrollTemplate = "ScrollPickUp";

  static ScrollsController* Get();

  void Awake() override;
  void Start() override;

  // A new draw, with every scroll unidentified again.
  void RegenerateScrolls();
  // Tests draw from their own table.
  void SetScrolls(const core::Scrolls* scrolls) { scrolls_ = scrolls; }

  // A scroll pick-up from the pool there, carrying that one scroll in its colour, its tooltip the
  // scroll's name once identified; none, logged, for an index outside the draw.
  engine::GameObject* GetScroll(int index, engine::Vector3 position, engine::Quaternion rotation) const;
  const effects::GameEffect* GetScrollEffect(int index) const;
  const std::vector<const effects::GameEffect*>& GetGeneratedScrolls() const { return generatedEffects_; }
  bool IsScrollGenerated(const effects::GameEffect* effect) const { return GetScrollIndex(effect) >= 0; }
  int GetMaxScrollsCount() const;
  // The first index of that pick-up effect, or -1.
  int GetScrollIndex(const effects::GameEffect* effect) const;
  // The first index whose pick-up item carries that effect, or -1.
  int GetScrollIndexByItemEffect(const effects::GameEffect* itemEffect) const;
  // Terms: the item effect's once identified, else the placeholders.
  std::string GetScrollEffectName(int index) const;
  std::string GetScrollEffectDescription(int index) const;
  bool CheckIdentifyedScrolls(int index) const;
  // Identifies the scroll and its pair of the other level, announcing each.
  void RegisterIdentifyedScroll(int index);
  void IdentifyAllScrolls();
  // Back into the active scene, to end with it.
  void RemoveFromDontDestroyOnLoad();

 private:
  void GenerateScrolls();
  const core::Scrolls* Table() const;
  const effects::GameEffect* ItemEffect(int index) const;
  void OnEndGame(core::EndGameEventArgs* const& args);

  const core::Scrolls* scrolls_ = nullptr;
  std::vector<const effects::GameEffect*> generatedEffects_;
  std::vector<int> identifyedScrolls_;
  bool kept_ = false;
  core::Subscriptions subs_;
};

}  // namespace player
