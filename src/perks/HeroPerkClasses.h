#pragma once

namespace perks {

// Puts the signature-perk components into the registry of classes by name; repeat calls do nothing.
void RegisterHeroPerkClasses();

}  // namespace perks
