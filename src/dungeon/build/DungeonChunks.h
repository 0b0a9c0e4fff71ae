#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/dungeon/build/DungeonType.h"

namespace dungeon {

// One chunk of a set: its template and its pictures on the mini-map.
struct ChunkData {
  std::string chunk;     // template carrying a DungeonChunk
  std::string mapChunk;  // sprite
  std::string fogChunk;  // sprite

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("chunk", &ChunkData::chunk),
        engine::Req("mapChunk", &ChunkData::mapChunk),
        engine::Opt("fogChunk", &ChunkData::fogChunk),
    };
  }
};

// The chunks of one dungeon type by their unturned openings.
struct DungeonChunks {
  std::vector<ChunkData> N;               // dead ends opening north
  std::vector<ChunkData> NE;              // corners
  std::vector<ChunkData> NS;              // straight pieces
  std::vector<ChunkData> NSE;             // three-way pieces
  std::vector<ChunkData> NSWE;            // four-way pieces
  std::vector<ChunkData> bossRooms;       // the exit's dead end, opening north
  std::vector<ChunkData> smallSideRooms;  // the entrance's and the jinn's dead ends, opening north

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("N", &DungeonChunks::N),
        engine::Opt("NE", &DungeonChunks::NE),
        engine::Opt("NS", &DungeonChunks::NS),
        engine::Opt("NSE", &DungeonChunks::NSE),
        engine::Opt("NSWE", &DungeonChunks::NSWE),
        engine::Opt("bossRooms", &DungeonChunks::bossRooms),
        engine::Opt("smallSideRooms", &DungeonChunks::smallSideRooms),
    };
  }
};

// The chunk set of one dungeon type, data/dungeon/Expedition/<type>.json.
struct ChunksData {
  DungeonChunks chunks;

  static constexpr auto Fields() { return engine::FieldTable{engine::Req("chunks", &ChunksData::chunks)}; }

  // The resources path "Expedition/" + name, under data/dungeon.
  static std::string PathOf(std::string_view name);
  // The set of that resource name; none, logged, when it is missing or cannot be read.
  static const ChunksData* Load(std::string_view name);
  static const ChunksData* Load(DungeonType type) { return Load(DungeonTypeName(type)); }
};

}  // namespace dungeon
