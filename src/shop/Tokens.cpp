#include "src/shop/Tokens.h"

#include "engine/DeviceSettings.h"

namespace shop {

int Tokens::GetSimpleTokensGetted() { return engine::DeviceSettings::GetInt("SimpleTokensGetted"); }

void Tokens::SaveSimpleTokensGetted(int val) { engine::DeviceSettings::SetInt("SimpleTokensGetted", val); }

}  // namespace shop
