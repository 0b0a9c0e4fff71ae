#pragma once
#include <string>

#include "engine/Json.h"

namespace backend {

// The rare and epic item chances of chests that carry no chances of their own.
class ABTestRareAndEpicItemsDropChanceFromRedChest final {
 public:
  void SetTestParams(const engine::Json& doc);
  void CheckAndApplyTest();
  float GetRareItemDropChance() const;
  float GetEpicItemDropChance() const;

 private:
  void ReadStoredChances(const std::string& stored);

  bool isTestActive_ = false;
  float rareDropChanceCurrent_ = 0.1f;
  float epicDropChanceCurrent_ = 0.02f;
  float rareDropChanceTest_ = 0;
  float epicDropChanceTest_ = 0;
};

}  // namespace backend
