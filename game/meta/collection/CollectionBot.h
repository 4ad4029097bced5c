#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zuli {

// The collection's bottom bar: costumes owned of all, and the score rate and extra time that
// the collection gives every run.
class CollectionBot : public engine::Component {
public:
    CollectionBot() = default;
    CollectionBot(const CollectionBot& other) = default;

    // From the user save and the tables.
    void InitData();
    void SetData(int total, int owned, float rate, float addTime);

    engine::Text* SubTitleText = nullptr;
    engine::Image* BarImg = nullptr;
    engine::Text* BarText = nullptr;
    engine::Text* RateTitleText = nullptr;
    engine::Text* RateText = nullptr;
    engine::Text* SecTitleText = nullptr;
    engine::Text* SecText = nullptr;

    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace zuli
