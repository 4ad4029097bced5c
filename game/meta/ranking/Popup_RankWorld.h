#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/wire/ResponseRecords.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace zuli {

class Popup_RankSlot;

// The world tab: the week's dates, the podium of the top three, the list of the best players
// loaded twenty at a time while it is scrolled to its end, and the player's own row.
class Popup_RankWorld : public engine::Component {
public:
    static constexpr const char* kSlotTemplate = "Prefab/UI/RankSlot";

    Popup_RankWorld() = default;
    Popup_RankWorld(const Popup_RankWorld& other);
    void OnCloned(const engine::CloneMap& map) override;

    engine::Text* WeekInfo = nullptr;
    engine::Text* RankName1 = nullptr;
    engine::Text* RankScore1 = nullptr;
    engine::Text* RankName2 = nullptr;
    engine::Text* RankScore2 = nullptr;
    engine::Text* RankName3 = nullptr;
    engine::Text* RankScore3 = nullptr;
    // The podium's swimmers in the places' costumes.
    engine::Image* _Rank1 = nullptr;
    engine::Image* _Rank2 = nullptr;
    engine::Image* _Rank3 = nullptr;
    engine::ScrollRect* ScrollRT = nullptr;
    engine::RectTransform* Content = nullptr;
    Popup_RankSlot* MySlot = nullptr;
    int MaxSlotCnt = 100;
    int MaxLoadSlotCnt = 20;
    int NextSlotCnt = 0;
    bool GetServerData = true;

    void SetData();
    void SetRank(const TavorneWebApi::RankingLoad_Response& data);
    void UpdateRank();
    void Release();
    void scrollbarCallBack(engine::Vector2 position);
    int RowCount() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void AddRow(const TavorneWebApi::RankData& entry, int index);
    std::vector<engine::GameObject*> rows_;
    int scrollListener_ = -1;
    // Answers that come after the tab is gone find it expired.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace zuli
