#pragma once
#include <cstdint>
#include <vector>

#include "src/skills/core/UISpellInfo.h"

namespace engine {
class DataReader;
}

namespace skills {

// The game's spell records, data/skills/SpellDatabase.json.
class UISpellDatabase {
 public:
  static const UISpellDatabase& Get();
  static UISpellDatabase FromData(const engine::DataReader& reader);

  const std::vector<UISpellInfo>& spells() const { return spells_; }
  // The first record with that ID; nullptr (logged) when there is none.
  static const UISpellInfo* GetByID(const std::vector<UISpellInfo>& spells, std::int32_t id);
  // The first record of that description; nullptr (logged) when there is none.
  static const UISpellInfo* FindByDescription(const std::vector<UISpellInfo>& spells, const SkillDescription* description);

 private:
  std::vector<UISpellInfo> spells_;
};

}  // namespace skills
