/*
 * Reads the version text from the engine on each call and stores nothing.
 */
#include "src/backend/config/GameVersion.h"

#include "engine/Application.h"

namespace backend {

std::string GameVersion::Get() { return engine::Application::version(); }

std::string GameVersion::GetFake() { return Get(); }

}  // namespace backend
