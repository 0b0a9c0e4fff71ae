#pragma once
#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class DataReader;
}
namespace core {
struct TalantDefinition;
class HeroTrait;
}  // namespace core
namespace effects {
class BuffBase;
class GameEffect;
}  // namespace effects
namespace items {
class ItemDescription;
}
namespace perks {
class HeroStartPerk;
}
namespace player {
class MutationDescription;
}
namespace skills {
class SkillDescription;
}

namespace settings {

// The authored asset a text parameter reads; the families share the kinds (potions, scrolls and
// level-up effects are game effects, money boxes item descriptions).
using LocalizationSource =
    std::variant<const skills::SkillDescription*, const effects::GameEffect*, const effects::BuffBase*,
                 const perks::HeroStartPerk*, const core::TalantDefinition*, const items::ItemDescription*,
                 const player::MutationDescription*, const core::HeroTrait*>;

// One asset of a family and the parameter names that read it.
struct LocalizationElement {
  LocalizationSource source;
  std::vector<std::string> keyMarks;
};

enum class LocalizationFamily {
  skills,
  skillEffects,
  potions,
  scrolls,
  buffs,
  startPerks,
  levelUpEffects,
  talants,
  items,
  mutations,
  traits,
};
inline constexpr std::size_t kLocalizationFamilies = 11;

// The colours of the coloured numbers and the family lists of data/settings/LocalizationParams.json.
// Each family's "source" names an asset of its catalogue (skills: skill descriptions; skill effects,
// potions, scrolls, level-up effects: game effects; buffs: buffs; start perks: hero start perks;
// talents: talents; items: item descriptions, else game effects; mutations: mutations; traits:
// "sorcerer" or "witch"). An entry whose source names nothing is logged and left out.
struct LocalizationParams {
  std::string damageColor;
  std::string addDamageColor;
  std::string spMultColor;
  std::string othersColor;
  std::array<std::vector<LocalizationElement>, kLocalizationFamilies> families;

  std::vector<LocalizationElement>& operator[](LocalizationFamily family) {
    return families[static_cast<std::size_t>(family)];
  }
  const std::vector<LocalizationElement>& operator[](LocalizationFamily family) const {
    return families[static_cast<std::size_t>(family)];
  }

  // The shipped asset; an unreadable file is logged and gives no colours and empty lists.
  static const LocalizationParams& Get();
  static LocalizationParams FromData(const engine::DataReader& reader);
  static std::string_view FamilyKey(LocalizationFamily family);
};

}  // namespace settings
