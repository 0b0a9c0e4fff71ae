/*
 * Turns the authored settings file into colours and per-family lists whose entries point straight
 * at loaded assets. FromData reads the colours, then has each family's list read, and every source
 * name is resolved in the catalogue belonging to that family. Errors are contained at two levels:
 * a bad entry is dropped alone, while a file that cannot be read leaves an empty set of
 * parameters. Get does the loading on first use and keeps the outcome.
 */
#include "src/settings/localisation/LocalizationParams.h"

#include <optional>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/FieldTable.h"
#include "engine/Log.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/HeroTraits.h"
#include "src/core/data/ItemDescriptions.h"
#include "src/core/data/MutationDescriptions.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/heroes/TalantMap.h"
#include "src/perks/HeroStartPerksMap.h"

namespace settings {
namespace {

constexpr std::string_view kParamsFile = "settings/LocalizationParams.json";

// Indexed by the enum's value, so the order must follow LocalizationFamily: potions is 2 and finds
// the third key. Swapping two keys would still compile but would fill the wrong families.
constexpr std::array<std::string_view, kLocalizationFamilies> kFamilyKeys{
    "skills", "skillEffects", "potions", "scrolls", "buffs", "startPerks",
    "levelUpEffects", "talants", "items", "mutations", "traits",
};

// One entry as authored: the source's name in its family's catalogue.
struct AuthoredElement {
  std::string source;
  std::vector<std::string> keyMarks;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("source", &AuthoredElement::source),
        engine::Opt("keyMarks", &AuthoredElement::keyMarks),
    };
  }
};

struct AuthoredColors {
  std::string damageColor, addDamageColor, spMultColor, othersColor;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("damageColor", &AuthoredColors::damageColor),
        engine::Req("addDamageColor", &AuthoredColors::addDamageColor),
        engine::Req("spMultColor", &AuthoredColors::spMultColor),
        engine::Req("othersColor", &AuthoredColors::othersColor),
    };
  }
};

// Turns a null pointer into an empty optional, so a source that gets through always points at an
// asset.
template <class T>
std::optional<LocalizationSource> AsSource(const T* asset) {
  if (!asset) return std::nullopt;
  return LocalizationSource(asset);
}

std::optional<LocalizationSource> FindFamilySource(LocalizationFamily family, std::string_view name) {
  switch (family) {
    case LocalizationFamily::skills:
      return AsSource(skills::SkillDescriptions::Get().Find(name));
    // These four families share one catalogue, so a name resolves to the same effect in each.
    case LocalizationFamily::skillEffects:
    case LocalizationFamily::potions:
    case LocalizationFamily::scrolls:
    case LocalizationFamily::levelUpEffects:
      return AsSource(effects::GameEffects::Get().Find(name));
    case LocalizationFamily::buffs:
      return AsSource(effects::BuffAssets::Get().Find(name));
    case LocalizationFamily::startPerks:
      return AsSource(perks::HeroStartPerksMap::Get().Find(name));
    case LocalizationFamily::talants:
      return AsSource(core::TalantMap::Get().Find(name));
    case LocalizationFamily::items:
      // Item descriptions come first: a name present in both catalogues gives the item, never the
      // effect.
      if (auto item = AsSource(items::ItemDescriptions::Get().Find(name))) return item;
      return AsSource(effects::GameEffects::Get().Find(name));
    case LocalizationFamily::mutations:
      return AsSource(player::MutationDescriptions::Get().Find(name));
    case LocalizationFamily::traits: {
      const core::HeroTraits& traits = core::HeroTraits::Get();
      // The trait is named by its base kind, because that is the pointer type the variant holds.
      if (name == "sorcerer") return AsSource<core::HeroTrait>(&traits.sorcerer);
      if (name == "witch") return AsSource<core::HeroTrait>(&traits.witch);
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// A bad entry costs only itself: the other parameters keep their numbers.
void ReadFamilyList(const engine::DataReader& reader, LocalizationFamily family, std::vector<LocalizationElement>& into) {
  const std::string_view key = LocalizationParams::FamilyKey(family);
  // A family missing from the file is simply empty, and nothing is logged.
  if (!reader.Has(key)) return;
  const engine::DataReader list = reader.Child(key);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The try is inside the loop so that one failing entry does not end the list.
    try {
      const engine::DataReader entry = list.At(i);
      auto authored = entry.As<AuthoredElement>();
      std::optional<LocalizationSource> source = FindFamilySource(family, authored.source);
      // Fail has to leave by throwing, because the next line dereferences source.
      if (!source) entry.Fail("source", "no asset \"" + authored.source + "\" in the " + std::string(key) + " catalogue");
      into.push_back({*source, std::move(authored.keyMarks)});
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("Text parameter entry left out: ") + error.what());
    }
  }
}

// asset may point at this same object's fallback, so a copy would still refer to the original.
struct ShippedParams {
  const LocalizationParams* asset = nullptr;
  LocalizationParams fallback;
};

}  // namespace

std::string_view LocalizationParams::FamilyKey(LocalizationFamily family) {
  return kFamilyKeys[static_cast<std::size_t>(family)];
}

LocalizationParams LocalizationParams::FromData(const engine::DataReader& reader) {
  LocalizationParams params;
  // Not guarded here: a missing colour fails the whole read, unlike a bad list entry.
  AuthoredColors colors = reader.As<AuthoredColors>();
  params.damageColor = std::move(colors.damageColor);
  params.addDamageColor = std::move(colors.addDamageColor);
  params.spMultColor = std::move(colors.spMultColor);
  params.othersColor = std::move(colors.othersColor);
  // The cast relies on the enumerators running from 0 without gaps up to kLocalizationFamilies.
  for (std::size_t i = 0; i < kLocalizationFamilies; ++i) {
    ReadFamilyList(reader, static_cast<LocalizationFamily>(i), params.families[i]);
  }
  return params;
}

const LocalizationParams& LocalizationParams::Get() {
  ShippedParams& slot = engine::ClientStatic<ShippedParams>();
  if (!slot.asset) {
    try {
      slot.asset = &engine::DataAssets::Load<LocalizationParams>(kParamsFile);
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("Text parameters not read, descriptions show no numbers: ") + error.what());
      // Makes asset non-null, so a failed read is logged once and not tried again on later calls.
      slot.asset = &slot.fallback;
    }
  }
  return *slot.asset;
}

}  // namespace settings
