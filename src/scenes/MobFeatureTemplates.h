#pragma once

namespace scenes {

// Registers the pooled objects the elite features spawn, under the names the feature map gives:
// flying bombs with their ground marks and blasts, time bombs, plague zones, shields, effects and
// the bolts shot back on a hit; and the bombs, zones, mines and rays of the mobs' cast skills.
void RegisterMobFeatureTemplates();

}  // namespace scenes
