#pragma once
#include <array>
#include <cstddef>

#include "src/core/data/ItemEnums.h"

namespace bots {

// The six item slots of the configuration tools, in the order a configuration lists its items;
// both rings take ring items.
enum class BotToolSlot { weapon, chest, ring, ring2, earring, necklace };
inline constexpr std::array kBotToolSlots{BotToolSlot::weapon, BotToolSlot::chest,   BotToolSlot::ring,
                                          BotToolSlot::ring2,  BotToolSlot::earring, BotToolSlot::necklace};

// One value per slot, by slot (weaponLevel, chestLevel, ...).
template <class T>
using BotToolSlotValues = std::array<T, kBotToolSlots.size()>;

constexpr std::size_t SlotIndex(BotToolSlot slot) { return static_cast<std::size_t>(slot); }

constexpr core::ItemType SlotItemType(BotToolSlot slot) {
  switch (slot) {
    case BotToolSlot::weapon: return core::ItemType::weapon;
    case BotToolSlot::chest: return core::ItemType::chest;
    case BotToolSlot::ring:
    case BotToolSlot::ring2: return core::ItemType::ring;
    case BotToolSlot::earring: return core::ItemType::earring;
    case BotToolSlot::necklace: return core::ItemType::necklace;
  }
  return core::ItemType::none;
}

constexpr const char* SlotName(BotToolSlot slot) {
  constexpr std::array<const char*, kBotToolSlots.size()> kNames{"weapon", "chest", "ring", "ring2", "earring", "necklace"};
  return kNames[SlotIndex(slot)];
}

}  // namespace bots
