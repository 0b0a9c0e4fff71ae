#pragma once
#include <string>
#include <string_view>

namespace scenes {

// The chunk dungeon's chunk templates, "Chunk" + dungeon type + kind (N, NE, NS, NSE, NSWE, Boss,
// Side): a 121.67-unit floor walled on its closed sides, with its spawner, ore-or-chest, power-up
// and grass points; the boss chunk's arena point, the side chunk's spawn point, girl and jinn.
void RegisterChunkTemplates();
std::string ChunkTemplateName(std::string_view type, std::string_view kind);

}  // namespace scenes
