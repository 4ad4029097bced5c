#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NotCopied.h"
#include "engine/tween/Tween.h"

namespace engine {
class CloneMap;
class Image;
}  // namespace engine

namespace zuli {

// A screen flash on the front background layer: its background image's colour goes from
// srcColor to destColor over half a second, then it goes back to the pool.
class ScreenEffectUI : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/Etc/Scr_Effect";
    static constexpr float kFlashTime = 0.5f;

    engine::Image* bg = nullptr;
    engine::Color srcColor = engine::Color::White();
    engine::Color destColor = engine::Color::White();
    engine::NotCopied<engine::TweenHandle> seq;

    // blinkTime does not change the timing. Null when the template cannot be had.
    static ScreenEffectUI* Create(engine::Vector3 position, float blinkTime);
    // Has a pooled flash's full-screen picture made ahead on the raster worker, placed where
    // Create places it, so the first hit does not rasterise it inside its frame.
    static void PrepareArt();

    void Play(engine::Vector3 position);
    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;
};

}  // namespace zuli
