#include "src/core/data/DialogueData.h"

#include "engine/DataAssets.h"

namespace core {

const DialogueData& DialogueData::Load(const char* relativePath) {
  return engine::DataAssets::Load<DialogueData>(relativePath);
}

DialogueData::Dialogue DialogueData::Dialogue::FromData(const engine::DataReader& reader) {
  return Dialogue{reader.List<std::string>("sentencesTks"), reader.List<std::string>("optionsTks")};
}

DialogueData DialogueData::FromData(const engine::DataReader& reader) {
  return DialogueData{reader.Required<std::string>("characterIcon"), reader.List<Dialogue>("dialogues")};
}

}  // namespace core
