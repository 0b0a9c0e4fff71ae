#include "src/player/mutations/Mutation.h"

namespace player {

void Mutation::Init(const MutationDescription&) {}

}  // namespace player
