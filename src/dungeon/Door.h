#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/dungeon/RoomDefinition.h"

namespace engine {
class Animator;
struct Value;
}

namespace dungeon {

// The exit door of a room-by-room level: once open it counts the heroes that step in, and when
// every player's has, the master announces on every client that the party passed.
class Door final : public engine::Component {
 public:
  static constexpr std::uint8_t kAllPlayersEnteredEvent = 7;
  static constexpr std::uint8_t kHeroEnteredEvent = 8;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The open-door effect, shown while the door is open; set with its template.
  void set_fx(engine::GameObject* fx) { fx_ = fx; }
  void Show(const RoomDefinition::RoomType& roomType);
  void Hide();
  int playersInDoor() const { return playersInDoor_; }
  bool isOpen() const { return isOpen_; }

 private:
  void OnEvent(std::uint8_t code, const engine::Value& content, std::int32_t sender);
  engine::Routine CheckRoutine();

  engine::Ref<engine::GameObject> fx_;
  int playersInDoor_ = 0;
  bool isOpen_ = false;
  bool isMyHeroEnter_ = false;
  std::uint32_t layerMask_ = 0;
  std::uint64_t eventHandler_ = 0;
  engine::Ref<engine::Animator> animator_;
  core::Subscriptions subs_;
};

}  // namespace dungeon
