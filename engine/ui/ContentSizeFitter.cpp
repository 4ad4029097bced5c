/*
 * Compares the layout group's preferred size with the rectangle's size on every LateUpdate and
 * resizes the axes that are set to fit.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Apply() {
    if (!attached()) return;
    auto* group = gameObject().GetComponent<LayoutGroup>();
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!group || !rt) return;
    // Both sizes are read before either axis changes, so a height that depends on the new width
    // settles on the next Apply.
    const Vector2 want = group->PreferredSize();
    const Vector2 now = rt->size();
    // An axis that already fits is not written again each frame.
    if (horizontal_ == Fit::PreferredSize && want.x != now.x)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, want.x);
    if (vertical_ == Fit::PreferredSize && want.y != now.y)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, want.y);
}

}  // namespace engine
