#pragma once
#include <map>

#include "engine/Ref.h"
#include "engine/Signal.h"

namespace realtime {
class NetworkView;
}
namespace bots {
class Bot;
}

namespace player {

// One stat: a base scaled by the sum of multiplicative fractions, plus the additive sum, capped.
// A hero's (or bot's) maximum hit points also read from and write to the shared properties.
class CharackterParam {
 public:
  float baseValue = 0;
  float fullVal = 0;
  float maxVal = 999999;
  engine::Signal<> onValueChange;

  float GetValue() const;
  // This client's own computation, whatever the shared properties say.
  float LocalValue() const;
  void UpdateFullVal();

  int AddAdditiveValue(float value);
  // Stores under index, or the first free handle above it (mirrors an owner's handle remotely).
  void AddAdditiveValue(float value, int index);
  void RemoveAdditiveValue(int index);
  int AddMultValue(float value);
  void RemoveMultValue(int index);
  void UpdateAdditiveValue(int index, float value);
  // -1 when the handle is unknown.
  float GetAdditiveValue(int index) const;
  bool IsContainsAdditiveParamKey(int key) const;
  float GetFullAdditiveValue() const;
  float GetFullMultValue() const;
  void Clear();
  void SaveDefaultValues();
  void SetDefaultValues();
  void SetAsPlayerHealth(realtime::NetworkView& view);
  void SetAsBotHealth(bots::Bot& bot);

  bool isPlayerHealth() const { return isPlayerHealth_; }

 private:
  std::map<int, float> multipleModifers;
  int multipleModifersCounter = 0;
  std::map<int, float> additiveModifers;
  int AdditiveModifersCounter = 0;
  float d_baseValue = 0;
  float d_fullVal = 0;
  bool isPlayerHealth_ = false;
  engine::Ref<realtime::NetworkView> view_;
  engine::Ref<bots::Bot> bot_;
};

}  // namespace player
