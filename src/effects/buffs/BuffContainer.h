#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace effects {

class BuffBase;

// One running instance in a registry, under its key.
struct BuffContainer {
  std::shared_ptr<BuffBase> buff;
  std::string buffName;
  std::int32_t buffIndex = -1;
};

}  // namespace effects
