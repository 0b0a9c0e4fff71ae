#pragma once

namespace scenes {

// The pooled cast effects of the volley skills, at the caster's hand.
void RegisterVolleyTemplates();

}  // namespace scenes
