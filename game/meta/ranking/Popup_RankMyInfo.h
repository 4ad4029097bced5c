#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zuli {

// The record tab: this season's and the best season's place, and the award counters.
class Popup_RankMyInfo : public engine::Component {
public:
    Popup_RankMyInfo() = default;
    Popup_RankMyInfo(const Popup_RankMyInfo& other);
    void OnCloned(const engine::CloneMap& map) override;

    engine::Text* CurrentWeekText = nullptr;
    engine::Image* CurrentSubmarine = nullptr;
    engine::Text* CurrentRank = nullptr;
    engine::Text* CurrentScore = nullptr;
    engine::Text* BestWeekText = nullptr;
    engine::Image* BestSubmarine = nullptr;
    engine::Text* BestRank = nullptr;
    engine::Text* BestScore = nullptr;
    engine::Text* JoinCnt = nullptr;
    engine::Text* Rank1Text = nullptr;
    engine::Text* Rank2Text = nullptr;
    engine::Text* Rank3Text = nullptr;
    engine::Text* Rank100Text = nullptr;
    engine::Text* RankTop1Text = nullptr;

    // From the account's ranking history.
    void SetMyRankInfo();
    void SetCurrentRecord(int costume, int rank, int score, int season);
    void SetBestRecord(int costume, int rank, int score, int season);
    void SetAwardHistory();
};

}  // namespace zuli
