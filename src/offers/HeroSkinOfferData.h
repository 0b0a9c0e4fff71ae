#pragma once
#include <string>

namespace player {
struct HeroConfig;
}

namespace offers {

// One hero skin offer: the skin of a hero, its offer picture and its price in crystals.
struct HeroSkinOfferData {
  const player::HeroConfig* heroConfig = nullptr;
  std::string skinName;
  std::string heroImage;
  int price = 0;
  bool isBuyed = false;
};

}  // namespace offers
