/*
 * Walks from the object up to the root until a group settles the answer; with no group deciding,
 * interaction is allowed.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace merrowin::engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->Parent())
        for (std::size_t i = 0; i < at->ComponentCount(); ++i) {
            const Component* component = at->ComponentAt(i);
            if (component->Role() != ComponentRole::CanvasGroup || !component->Enabled()) continue;
            const auto* group = static_cast<const CanvasGroup*>(component);
            // Tested before the ignore flag, so a group with both settings still refuses.
            if (!group->mInteractable) return false;
            if (group->mIgnoreParentGroups) return true;
        }
    return true;
}

} // namespace merrowin::engine
