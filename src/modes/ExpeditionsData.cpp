/*
 * Loads the authored expeditions through a helper that turns a DataError into a log line and a
 * null result, so callers check a pointer instead of catching.
 */
#include "src/modes/ExpeditionsData.h"

#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace modes {
namespace {
template <class T>
const T* LoadLogged(const char* path) {
  try {
    return &engine::DataAssets::Load<T>(path);
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Mode data not read: ") + error.what());
    return nullptr;
  }
}
}  // namespace

const ExpeditionsData* ExpeditionsData::Get() { return LoadLogged<ExpeditionsData>("modes/Expeditions.json"); }

}  // namespace modes
