#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
class GameObject;
}  // namespace engine

namespace perks {

class HeroPerkSkill;

// The perk asset a hero brings into a run (start, talent, item and signature perks); across
// clients and in talents a perk is known by its asset name. Shared and read-only: the slots are
// const, and an amplified perk is a new asset.
class HeroStartPerk : public std::enable_shared_from_this<HeroStartPerk> {
 public:
  virtual ~HeroStartPerk() = default;

  std::string name;  // asset name
  std::string perkEffectName;
  std::string perkNameLocalizationKey;
  std::string perkDescriptionLocalizationKey;
  std::string descriptionAddition;  // term of an extra description line
  std::string icon;
  std::string perkOwner;  // the owning hero's definition name; empty for general perks

  // Signature perks add their component to the hero and return it; the base adds none.
  virtual HeroPerkSkill* ApplyHeroPerk(engine::GameObject& hero) const;
  virtual HeroPerkSkill* ApplyHeroPerkForBot(engine::GameObject& hero) const;
  // Applies the perk to the hero; the base does nothing.
  virtual void Impact(engine::GameObject& hero) const;
  // A talent level was bought or a scheme applied; the base does nothing.
  virtual void TalantApply() const;
  // A stronger copy; a perk that does not amplify returns itself. Perks live in shared pointers.
  virtual std::shared_ptr<const HeroStartPerk> GetAmplifiedPerk(float addVal) const;
  virtual std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const;
  // The perk's value at talent level val as descriptions show it; the base gives the empty text.
  virtual std::string GetValueForDescription(int val) const;
  virtual float GetValue() const;

  std::string GetPerkName() const;
  const std::string& GetDescriptionLocalizationKey() const { return perkDescriptionLocalizationKey; }
  std::string GetPerkDescription() const;
  std::string GetPerkDescriptionAddition() const;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("name", &HeroStartPerk::name),
        engine::Opt("perkEffectName", &HeroStartPerk::perkEffectName),
        engine::Req("perkNameLocalizationKey", &HeroStartPerk::perkNameLocalizationKey),
        engine::Opt("perkDescriptionLocalizationKey", &HeroStartPerk::perkDescriptionLocalizationKey),
        engine::Opt("descriptionAddition", &HeroStartPerk::descriptionAddition),
        engine::Opt("icon", &HeroStartPerk::icon),
        engine::Opt("perkOwner", &HeroStartPerk::perkOwner),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace perks
