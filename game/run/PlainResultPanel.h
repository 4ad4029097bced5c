#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zuli {

// The run's result until the result popup is built: score, coins and treasures, and an OK
// that reports the run.
class PlainResultPanel : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/PlainResult";

    PlainResultPanel() = default;
    PlainResultPanel(const PlainResultPanel& other);

    // Shows the totals; onConfirm runs once, at the first OK.
    void Show(int32_t score, int64_t coins, int32_t treasures, std::function<void()> onConfirm);
    void OnClickConfirm();
    bool shown() const;

    engine::Text* labelScore = nullptr;
    engine::Text* labelCoin = nullptr;
    engine::Text* labelTreasure = nullptr;
    engine::Button* btnConfirm = nullptr;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::function<void()> onConfirm_;
    int listener_ = 0;
};

}  // namespace zuli
