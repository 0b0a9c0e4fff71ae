#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/FieldTable.h"

namespace hud {

// The room map's authored looks (data/hud/RoomMap.json): the layers' colours as "#RRGGBBAA", the
// sprites of rooms, corridors, doors and player marks, and the mark templates, named as they
// travel in remote calls.
struct RoomMapData {
  struct MarkTemplate {
    std::string name;
    std::string sprite;
    std::string blockSprite;  // chests: while shut
    std::string openSprite;   // chests: once opened
    std::vector<std::string> ids;  // the vendor and well ids of the room runtime it marks
    static constexpr auto Fields() {
      return engine::FieldTable{
          engine::Req("name", &MarkTemplate::name),
          engine::Req("sprite", &MarkTemplate::sprite),
          engine::Opt("blockSprite", &MarkTemplate::blockSprite),
          engine::Opt("openSprite", &MarkTemplate::openSprite),
          engine::Opt("ids", &MarkTemplate::ids),
      };
    }
  };
  // The kinds in the order the marks layer is given them.
  enum Mark {
    chest, vendor, randomVendor, portal, roomPortal, roomBoss, scrollVendor, potionVendor,
    healthWell, experienceWell, mutationWell, emptyWell, hostage, kMarkCount
  };

  std::string roomPortalColor, floorColor, wallColor, currentRoomColor, openDoorColor, blockDoorColor,
      closeDoorColor, curPlayerColor, otherPlayerColor;
  std::string roomSprite, corridorSprite, hoverSprite, doorSprite, doorMarkSprite, bossMarkSprite, playerMarkSprite,
      playerBorderSprite;
  std::vector<MarkTemplate> marks;  // exactly kMarkCount, in Mark order

  static const RoomMapData& Get();
  // An unreadable colour is logged and drawn white.
  static engine::Color ParseColor(const std::string& hex);
  const MarkTemplate* MarkOf(Mark kind) const;
  const MarkTemplate* FindMark(const std::string& name) const;
  // The kind whose ids hold the vendor or well id; none for an id no mark names.
  std::optional<Mark> MarkForId(const std::string& id) const;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("roomPortalColor", &RoomMapData::roomPortalColor),
        engine::Req("floorColor", &RoomMapData::floorColor),
        engine::Req("wallColor", &RoomMapData::wallColor),
        engine::Req("currentRoomColor", &RoomMapData::currentRoomColor),
        engine::Req("openDoorColor", &RoomMapData::openDoorColor),
        engine::Req("blockDoorColor", &RoomMapData::blockDoorColor),
        engine::Req("closeDoorColor", &RoomMapData::closeDoorColor),
        engine::Req("curPlayerColor", &RoomMapData::curPlayerColor),
        engine::Req("otherPlayerColor", &RoomMapData::otherPlayerColor),
        engine::Req("roomSprite", &RoomMapData::roomSprite),
        engine::Req("corridorSprite", &RoomMapData::corridorSprite),
        engine::Req("hoverSprite", &RoomMapData::hoverSprite),
        engine::Req("doorSprite", &RoomMapData::doorSprite),
        engine::Req("doorMarkSprite", &RoomMapData::doorMarkSprite),
        engine::Req("bossMarkSprite", &RoomMapData::bossMarkSprite),
        engine::Req("playerMarkSprite", &RoomMapData::playerMarkSprite),
        engine::Req("playerBorderSprite", &RoomMapData::playerBorderSprite),
        engine::Req("marks", &RoomMapData::marks),
    };
  }
};

}  // namespace hud
