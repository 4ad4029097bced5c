#pragma once

#include <cstdint>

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

// Which live materials tint one object, found by walking up the tree only when the object's
// hierarchy stamp has changed (a new parent above it, a material enabled or disabled on it or
// above it); the colours themselves are read each time, so changing a tint needs no notice.
class MaterialChain {
public:
    Material::Tint Combined(const GameObject& object);

private:
    static constexpr int kMaxKept = 4;
    uint64_t stamp_ = 0;  // 0: never gathered
    int count_ = 0;       // -1: more materials than kept; walk each time
    const Material* materials_[kMaxKept] = {};
};

}  // namespace engine
