/*
 * Maps the quality enumerations to their authored names and back. One name table per enumeration
 * serves both directions: Name looks a value up by index, and the Read functions, which
 * GameQualitySettings::Fields hands to the loader, search the same table and turn the index found
 * into the value.
 */
#include "src/settings/GameQualitySettings.h"

#include <array>
#include <string>

#include "engine/DataAssets.h"

namespace settings {
namespace {

// The position in each table is the enumerator's number, so a new or moved enumerator needs the
// same change here, or names and values shift apart.
constexpr std::array<const char*, 4> kQualityLevels = {"Fastest", "Fast", "Simple", "Good"};
constexpr std::array<const char*, 3> kProjectileFx = {"highQuality", "lowQuality", "highQualityWithoutGlow"};
constexpr std::array<const char*, 3> kExplosionFx = {"highQuality", "lowQuality", "noFx"};
constexpr std::array<const char*, 2> kOtherFx = {"highQuality", "lowQuality"};

template <class E, std::size_t N>
const char* QualityEnumName(const std::array<const char*, N>& names, E value) {
  // A negative value becomes a huge index in the unsigned cast, so this one comparison catches
  // both ends: -1 and 4 both give "?" for a quality level.
  const auto index = static_cast<std::size_t>(value);
  return index < N ? names[index] : "?";
}

template <class E, std::size_t N>
E ReadQualityEnum(const std::array<const char*, N>& names, const engine::DataReader& reader) {
  // The match is exact and per table: "noFx" reads as 2 for explosions but fails for the other
  // effects. No value follows Fail, so it must not return.
  const std::string name = reader.As<std::string>();
  for (std::size_t i = 0; i < N; ++i) {
    if (name == names[i]) return static_cast<E>(i);
  }
  reader.Fail("unknown value '" + name + "'");
}

}  // namespace

const char* Name(QualityLevel value) { return QualityEnumName(kQualityLevels, value); }
const char* Name(ProjectileFxQuality value) { return QualityEnumName(kProjectileFx, value); }
const char* Name(ProjectileExplosionFxQuality value) { return QualityEnumName(kExplosionFx, value); }
const char* Name(OtherFxQuality value) { return QualityEnumName(kOtherFx, value); }

QualityLevel ReadQualityLevel(const engine::DataReader& reader) { return ReadQualityEnum<QualityLevel>(kQualityLevels, reader); }
ProjectileFxQuality ReadProjectileFxQuality(const engine::DataReader& reader) {
  return ReadQualityEnum<ProjectileFxQuality>(kProjectileFx, reader);
}
ProjectileExplosionFxQuality ReadProjectileExplosionFxQuality(const engine::DataReader& reader) {
  return ReadQualityEnum<ProjectileExplosionFxQuality>(kExplosionFx, reader);
}
OtherFxQuality ReadOtherFxQuality(const engine::DataReader& reader) { return ReadQualityEnum<OtherFxQuality>(kOtherFx, reader); }

}  // namespace settings
