#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NotCopied.h"
#include "engine/tween/Tween.h"

namespace engine {
class CloneMap;
class Text;
}  // namespace engine

namespace zuli {

// The change of a currency in the lobby: "+n" in green or "-n" in red, sinking and fading
// over two seconds.
class UIEffectText_CoinCash : public engine::Component {
public:
    static constexpr float kMoveDown = 50;
    static constexpr float kTime = 2;

    engine::Text* label = nullptr;
    engine::NotCopied<engine::TweenHandle> seq;

    void SetValue(int64_t lastValue, int64_t currentValue);

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void Rewind();

    engine::Vector3 basePos_{0, 0, 0};
    engine::Color baseColor_ = engine::Color::White();
    bool based_ = false;
    std::string text_;
};

}  // namespace zuli
