#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "engine/Math.h"
#include "engine/Template.h"
#include "src/core/data/LevelUpEffect.h"

namespace engine {
class DataReader;
}

namespace core {

// The worlds asset (data/worlds/WorldsData.json): each world's two pool sets and the tutorial's,
// as templates whose copy carries a PoolsManager with the set's pools declared. Also the player's
// world progress over the account's store: the unlocked world ("WorldNumber"), the world chosen
// for the next run ("CurrentLevelNumber", never above the unlocked one) and the highest hard-mode
// world ("HardmodeMapNumber"). Out-of-range writes are clamped silently.
class WorldsData {
 public:
  static constexpr int worldsCount = 8;

  // How the world's map picture is shown in the map views.
  struct MapData {
    std::string mapImage;
    engine::Vector2 imageOffset{0, 0};
    float mapScale = 0.619263f;
    float mapContentScale = 1;
    engine::Vector3 offset{0, 0, 0};
    float scale = 1;
    engine::Vector3 maskOffset{0, 0, 0};
    engine::Vector2 fogOffset{0, 0};
    float fogScale = 1;
    std::string fogTexture;  // the fog of war's texture
    static constexpr auto Fields() {
      return engine::FieldTable{
          engine::Opt("mapImage", &MapData::mapImage),
          engine::Opt("imageOffset", &MapData::imageOffset),
          engine::Opt("mapScale", &MapData::mapScale),
          engine::Opt("mapContentScale", &MapData::mapContentScale),
          engine::Opt("offset", &MapData::offset),
          engine::Opt("scale", &MapData::scale),
          engine::Opt("maskOffset", &MapData::maskOffset),
          engine::Opt("fogOffset", &MapData::fogOffset),
          engine::Opt("fogScale", &MapData::fogScale),
          engine::Opt("fogTexture", &MapData::fogTexture),
      };
    }
  };

  // The menu's fields are optional: a world without them shows its name term empty and no pictures.
  struct WorldData {
    engine::TemplateRef pool;         // the light set: expedition, game events, trials
    engine::TemplateRef poolAndroid;  // the full set: adventure and hard mode
    std::string worldName;            // term of the world's name
    std::string sprite;               // the world's icon
    std::string levelImage;           // template name of the world's preview picture
    MapData mapData;
    std::vector<core::LevelUpEffect> perks;  // the level-up perks of this world
    std::string loadingScreensPath;
    std::string loadingBgPath;
    static WorldData FromData(const engine::DataReader& reader);
  };

  // The shop's chests, by chest file name (data/chests).
  struct ChestsData {
    std::string AsdChest;
    std::string commonCrystalChest;
    std::string rareCrystalChest;
    std::string epicCrystalChest;
    std::string freeRewardChest;
    static constexpr auto Fields() {
      return engine::FieldTable{
          engine::Req("AsdChest", &ChestsData::AsdChest),
          engine::Req("commonCrystalChest", &ChestsData::commonCrystalChest),
          engine::Req("rareCrystalChest", &ChestsData::rareCrystalChest),
          engine::Req("epicCrystalChest", &ChestsData::epicCrystalChest),
          engine::Req("freeRewardChest", &ChestsData::freeRewardChest),
      };
    }
  };

  ChestsData chestsData;
  MapData tutorialMapData;
  engine::TemplateRef tutorAndroidPool;
  std::vector<WorldData> worlds;  // exactly worldsCount, world 0 first

  // An unreadable file is logged once per client and leaves no pool sets (GetPool gives nullptr).
  static const WorldsData& Get();
  // Fails unless the file holds exactly eight worlds.
  static WorldsData FromData(const engine::DataReader& reader);
  // The current world's sets; nullptr when the asset holds no such world.
  engine::TemplateRef GetPool() const;
  engine::TemplateRef GetEmptyPool() const;

  static int GetWorldNumber();
  // Clamped to 0..7; unlocking a world also selects it, and a party shares it. Nothing when unchanged.
  static void SetWorldNumber(int val);
  static int GetCurrentWorldNumber();
  // Clamped to 0 and the unlocked world; written only when it changes.
  static void SetCurrentWorldNumber(int val);
  // -1 while hard mode is locked (key absent); a stored value above 7 reads as 7.
  static int GetHardmodeMapNumber();
  // Clamped to 0..7; written, and shared with a party, only when it differs from GetHardmodeMapNumber.
  static void SetHardmodeMapNumber(int val);
  static bool IsNewHardmodeMap();
  // Written only when val differs from the stored value (absent reads 0).
  static void SetNewHardmodeMap(int val);
  // Device-local; always written.
  static void SetCanSwitchToNextMap(int val);
  static bool CanSwitchToNextMap();
  static int GetWorldsCount() { return worldsCount; }
  static bool IsLastLevel();

 private:
  const WorldData* CurrentWorld() const;
};

}  // namespace core
