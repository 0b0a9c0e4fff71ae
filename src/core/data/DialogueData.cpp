#include "src/core/data/DialogueData.h"

#include "engine/DataAssets.h"

namespace core {

const DialogueData& DialogueData::Load(const char* relativePath) {
  return engine::DataAssets::Load<DialogueData>(relativePath);
}

}  // namespace core
