#pragma once

#include <memory>

#include "game/frame/popups/UIPopupScale.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace zuli {

class Popup_RankMyInfo;
class Popup_RankWorld;

enum class eRankType : int32_t { None = 0, Rank = 1, Record = 2 };

// The ranking: the world tab of this week's season and the record tab of the player's own.
class Popup_Rank : public UIPopupScale {
public:
    Popup_Rank() = default;
    Popup_Rank(const Popup_Rank& other);
    void OnCloned(const engine::CloneMap& map) override;

    engine::Text* TitleText = nullptr;
    engine::Text* InfoText = nullptr;
    engine::Text* RankText = nullptr;
    engine::Text* RecordText = nullptr;
    engine::GameObject* RankOn = nullptr;
    engine::GameObject* RankOff = nullptr;
    engine::GameObject* RecordOn = nullptr;
    engine::GameObject* RecordOff = nullptr;
    Popup_RankMyInfo* MyRank = nullptr;
    Popup_RankWorld* WorldRank = nullptr;
    engine::Button* btnWorld = nullptr;
    engine::Button* btnRecord = nullptr;
    eRankType RankType = eRankType::None;

    // Shows the world tab from the account's ranking pages.
    void SetWorldRankData();
    void SetRankPopup(eRankType type);
    void ClickWorldRank();
    void ClickMyRank();
    void OnClose();

    void OnEnter() override;
    void OnAndroidEscape() override { OnClose(); }
    void Awake() override;
    void OnDestroy() override;

private:
    bool Shows(const engine::Component* tab) const;
    int worldListener_ = -1, recordListener_ = -1;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace zuli
