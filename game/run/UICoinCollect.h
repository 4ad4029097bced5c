#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {
class CloneMap;
class GameObject;
class RectTransform;
}  // namespace engine

namespace zuli {

// Flying icons: a few pictures made once, which fly from where something was collected to a
// counter and call back when the last of a collection lands.
class UICoinCollect : public engine::Component {
public:
    UICoinCollect() = default;
    UICoinCollect(const UICoinCollect& other);

    int maxCoins = 10;
    engine::GameObject* animatedCoinPrefab = nullptr;
    engine::RectTransform* target = nullptr;
    float spread = 40;
    float spread_end = 10;
    float minAnimDuration = 0.5f;
    float maxAnimDuration = 0.9f;
    engine::Ease easeType = engine::Ease::InOutQuad;

    // Flies up to amount icons from position (this rectangle's local space, centre origin);
    // onCompleted once the last of them has landed. With no icon free, nothing flies and
    // onCompleted is not called.
    void AddCoins(engine::Vector2 position, int amount, std::function<void()> onCompleted);

    // Icons waiting for a flight.
    int queuedCount() const { return static_cast<int>(queue_.size()); }
    int flyingCount() const;
    // Where target's centre lies in this rectangle's local space.
    engine::Vector2 TargetPosition() const;
    // Where a rectangle's centre lies in the icons' space (this rectangle's centre origin).
    engine::Vector2 CentreOf(const engine::RectTransform* rect) const;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    // One AddCoins call: its icons in flight and its callback, so overlapping collections
    // each hear of their own last icon.
    struct Batch {
        int pending = 0;
        std::function<void()> onCompleted;
    };
    struct Icon {
        engine::GameObject* object = nullptr;
        engine::RectTransform* rect = nullptr;
        int batch = -1;
    };
    void MakeIcons();
    int TakeBatch();
    void Landed(int iconIndex);

    std::vector<Icon> icons_;
    std::deque<int> queue_;
    std::vector<Batch> batches_;
    bool made_ = false;
};

}  // namespace zuli
