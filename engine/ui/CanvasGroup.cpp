/*
 * Works out a node's effective opacity and input permissions by walking from the node up to the
 * root of its tree. The three static queries share that walk and fold in one value per group, a
 * product for alpha and a logical and for the flags. With no enabled group on the way they give 1
 * and true.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

template <class Visit>
void ForEachGroup(const GameObject& node, Visit&& visit) {
    for (const GameObject* n = &node; n; n = n->parent()) {
        const auto* group = n->GetComponent<CanvasGroup>();
        // A disabled group is skipped, but the walk goes on above it.
        if (group && group->enabled()) visit(*group);
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    // NaN would pass through the clamp, so it gives 1 instead; so does an infinity of either sign.
    _alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f;
}

float CanvasGroup::AlphaAt(const GameObject& node) {
    float alpha = 1.0f;
    ForEachGroup(node, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& node) {
    bool allowed = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { allowed = allowed && g.interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& node) {
    bool allowed = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts(); });
    return allowed;
}

}  // namespace engine
