#pragma once
#include <string>

#include "engine/Component.h"
#include "src/bots/BotProperty.h"

namespace bots {

// A bot hero, run by the master client; its shared numbers live in the room properties.
class Bot : public engine::Component {
 public:
  bool isOnJinn() const { return isOnJinn_; }

  void Awake() override;
  void OnDestroy() override;

  // 0 before the master's value has arrived.
  int GetInt(BotProperty prop) const;
  // Master only; others' writes are refused (logged).
  void SetInt(BotProperty prop, int value);

 private:
  std::string Key(BotProperty prop) const;

  bool isOnJinn_ = false;
};

}  // namespace bots
