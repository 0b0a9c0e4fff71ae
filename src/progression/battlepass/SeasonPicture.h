#pragma once
#include <optional>
#include <string>

namespace progression {

// The season's picture "BattlePass/<season>" when one is authored (data/battlepass/SeasonPictures.json,
// which also gives its pixel size); none otherwise. A file that does not read is logged and gives none.
std::optional<std::string> SeasonPicture(int season);

}  // namespace progression
