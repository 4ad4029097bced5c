#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// A colour multiplied into everything its object and the objects below it draw: the way a
// blinking hit or a fade-out tints a whole character at once. Nested materials multiply.
class Material : public Component {
public:
    Color color = Color::White();

    void SetAlpha(float alpha) { color.a = alpha; }

    void OnEnable() override;
    void OnDisable() override;

    // The product of the live materials on object and its ancestors.
    static Color Combined(const GameObject& object);
    // Live materials anywhere; while none is, drawing skips the walk up the tree.
    static int liveCount();
};

}  // namespace engine
