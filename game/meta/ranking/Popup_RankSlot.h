#pragma once

#include "engine/core/Component.h"
#include "game/wire/ResponseRecords.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zuli {

// One row of the world ranking: medal or rank, costume, name and score.
class Popup_RankSlot : public engine::Component {
public:
    Popup_RankSlot() = default;
    Popup_RankSlot(const Popup_RankSlot& other);
    void OnCloned(const engine::CloneMap& map) override;

    engine::GameObject* Rank1 = nullptr;
    engine::GameObject* Rank2 = nullptr;
    engine::GameObject* Rank3 = nullptr;
    engine::Text* Rank = nullptr;
    engine::GameObject* Mask = nullptr;  // the player's own row
    engine::Image* Submarine = nullptr;
    engine::Text* Name = nullptr;
    engine::Text* Score = nullptr;
    bool bSetData = false;

    void SetRankSlot(const TavorneWebApi::RankData& d);
    void SetMyRankSlot(const TavorneWebApi::RankData& d);
    void SetRankImage(int rank);
};

}  // namespace zuli
