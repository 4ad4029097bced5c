#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NotCopied.h"
#include "engine/tween/Tween.h"

namespace engine {
class CloneMap;
class Text;
}  // namespace engine

namespace zuli {

// A short label on the front background layer ("text_remain_time", "text_timeout"): it pops
// in, holds a second and goes back to the pool.
class GameLabel : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/GameLabel";

    engine::Text* label = nullptr;
    engine::NotCopied<engine::TweenHandle> seq;

    // A pooled label at a user-interface position (centre origin); duration does not change
    // the timing. Null when the template cannot be had.
    static GameLabel* Create(engine::Vector3 position, std::string_view text, float duration);

    void Show(engine::Vector3 position, std::string_view text);
    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;
};

}  // namespace zuli
