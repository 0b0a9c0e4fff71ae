/*
 * Gives mutations a default Init that does nothing and logs a description of the wrong class.
 */
#include "src/player/mutations/Mutation.h"

#include <string>

#include "engine/Log.h"

namespace player {

void Mutation::Init(const MutationDescription&) {}

// Kept outside the OwnDescription template, so the header needs no logging include.
void Mutation::LogWrongDescription(std::string_view className) {
  engine::Log::Error(std::string(className) + " wrong description");
}

}  // namespace player
