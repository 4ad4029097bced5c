#pragma once

#include <functional>
#include <vector>

#include "game/frame/popups/UIPopupScale.h"
#include "game/meta/collection/CollectionType.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace zuli {

class CollectionBot;
class CollectionMenu;
class CollectionSlot;
class FriendInfo;
class SubMarineInfo;
class TreasureInfo;

// The collection: the costumes, the friends and the treasures as tabs, each listing its table
// in Number order with what the user owns; the panel beside the list equips a costume, claims a
// friend's reward or assembles a treasure through the server. Pooled: the slots and the open
// tab survive between openings, and closing resets the tab so the next opening starts afresh.
class Popup_Collection : public UIPopupScale {
public:
    Popup_Collection() = default;
    Popup_Collection(const Popup_Collection& other) = default;

    void SetSubMarine();
    void SetFriend();
    void SetTreasure();
    void ClickSubMarineSlot(int id);
    void ClickFriendSlot(int id);
    void ClickTreasireSlot(int id);
    // Redraws the list, the bottom bar and the tab alarms after a change of the user save.
    void CollectionUpdate();
    void UpdateTabAlarm();
    // The acquisition panel of a completed treasure (the shop's, when it is there).
    void GetTreasureUI(int id);
    void ClickBack();
    void OnClose();

    engine::GameObject* TitleKor = nullptr;
    engine::GameObject* TitleEng = nullptr;
    engine::GameObject* TitleJp = nullptr;
    CollectionMenu* SubMarineMenu = nullptr;
    CollectionMenu* FriendMenu = nullptr;
    CollectionMenu* TreasureMenu = nullptr;
    SubMarineInfo* SubMarineInfo_ = nullptr;
    FriendInfo* FriendInfo_ = nullptr;
    TreasureInfo* TreasureInfo_ = nullptr;
    engine::ScrollRect* ScrollRect_ = nullptr;
    engine::RectTransform* Content = nullptr;
    CollectionBot* CollectionBot_ = nullptr;
    // The close button (with the back-key button on it).
    engine::Button* btnBack = nullptr;
    eCollectionType CollectionType = eCollectionType::None;

    // Set by the opener: the lobby dresses its character (the save is set by the popup).
    std::function<void(int costumeId)> SetPlayerCostume;
    // Set by the opener: the acquisition panel of a completed treasure.
    std::function<void(int treasureId)> ShowTreasure;

    // The back key only writes a log line; the popup's close button closes it.
    void OnAndroidEscape() override;
    void OnEnter() override;
    void OnExit() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool OpenTab(eCollectionType type);
    void ShowTitles();
    void SetScrollView();
    // Scrolls so that the slot stands in the middle of the list view.
    void CenterOn(const CollectionSlot& slot);
    CollectionSlot* SlotAt(int index) const;
    void Select(eCollectionType type, int id);
    void ShowOnlyPanel(eCollectionType type);
    // The lobby tutorial's step on the costume list waits for the pop-in.
    void LeadTutorial();
    void ReleaseTutorial();

    bool entered_ = false;  // the pop-in is over
    bool tutorialHeld_ = false;
};

}  // namespace zuli
