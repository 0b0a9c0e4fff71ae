#pragma once

namespace scenes {

// The telegraphed strikes of boss fights and the lightning point of the lightning amplifier.
void RegisterStrikeTemplates();

}  // namespace scenes
