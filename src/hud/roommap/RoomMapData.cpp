/*
 * Serves the room map's authored looks and turns their colour strings into engine colours. A
 * template's index in the marks list is its kind, so that order ties together the lookups by kind
 * and by id.
 */
#include "src/hud/roommap/RoomMapData.h"

#include <charconv>

#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace hud {

const RoomMapData& RoomMapData::Get() { return engine::DataAssets::Load<RoomMapData>("hud/RoomMap.json"); }

// The end-pointer check rejects a string with a non-hex digit, where from_chars stops early.
// "#FF800040" gives red 255, green 128, blue 0, alpha 64.
engine::Color RoomMapData::ParseColor(const std::string& hex) {
  std::uint32_t value = 0;
  const char* begin = hex.data() + 1;
  const char* end = hex.data() + hex.size();
  if (hex.size() != 9 || hex[0] != '#' || std::from_chars(begin, end, value, 16).ptr != end) {
    engine::Log::Error("Room map colour is not #RRGGBBAA: " + hex);
    return engine::Color::white;
  }
  return engine::Color::FromBytes(static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                                  static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value));
}

const RoomMapData::MarkTemplate* RoomMapData::MarkOf(Mark kind) const {
  const auto index = static_cast<std::size_t>(kind);
  return index < marks.size() ? &marks[index] : nullptr;
}

const RoomMapData::MarkTemplate* RoomMapData::FindMark(const std::string& name) const {
  if (name.empty()) return nullptr;
  for (const MarkTemplate& mark : marks) {
    if (mark.name == name) return &mark;
  }
  return nullptr;
}

// Stopping at kMarkCount as well keeps the cast inside the enum. An id listed under two kinds goes
// to the earlier one.
std::optional<RoomMapData::Mark> RoomMapData::MarkForId(const std::string& id) const {
  for (std::size_t i = 0; i < marks.size() && i < kMarkCount; ++i) {
    for (const std::string& known : marks[i].ids) {
      if (known == id) return static_cast<Mark>(i);
    }
  }
  return std::nullopt;
}

}  // namespace hud
