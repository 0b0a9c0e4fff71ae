/*
 * Hashes the id to 32 bits and prints them in hex, so different ids can collide.
 */
#include "src/backend/startup/IdFingerprint.h"

#include <cstdint>

#include "engine/Format.h"
#include "engine/animation/Animator.h"

namespace backend {

std::string IdFingerprint(const std::string& id) {
  return engine::ToString(static_cast<std::uint32_t>(engine::Animator::StringToHash(id)), "x8");
}

}  // namespace backend
