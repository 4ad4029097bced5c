#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// A colour multiplied into everything its object and the objects below it draw: the way a
// blinking hit or a fade-out tints a whole character at once. Nested materials multiply.
// black is the second colour of a two-colour tint, put where the picture is dark: a sprite
// shows picture x color + (1 - picture) x black, so black leaves it as it is and white
// flashes it white. Nested blacks add up.
class Material : public Component {
public:
    Color color = Color::White();
    Color black = Color::Black();

    void SetAlpha(float alpha) { color.a = alpha; }

    void OnEnable() override;
    void OnDisable() override;

    struct Tint {
        Color color = Color::White();
        Color black = Color::Black();
    };
    // The live materials on object and its ancestors together.
    static Tint Combined(const GameObject& object);
    // Live materials anywhere; while none is, drawing skips the walk up the tree.
    static int liveCount();
};

}  // namespace engine
