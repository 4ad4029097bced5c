/*
 * Turns a step's kind into view visibility: the matching view is shown, the others are hidden, and
 * the step and its callback go to that view. The tutorial screen and the lobby have separate entry
 * points, each accepting its own kinds. Task events reach the counting view only while it is
 * active. A view pointer may be null, in which case that view is skipped.
 */
#include "game/run/tutorial/TutorialObject.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/run/tutorial/Step_Click.h"
#include "game/run/tutorial/Step_GetCoin.h"
#include "game/run/tutorial/Step_Talk.h"
#include "game/run/tutorial/Step_UpDown.h"

namespace zuli {

namespace {

template <class View>
void Show(View* view, bool shown) {
    if (view) view->gameObject().SetActive(shown);
}

template <class View>
bool Shown(const View* view) {
    return view && view->gameObject().activeSelf();
}

// Relies on the enum's order: GetCoin to Magnet are 3 to 7 and share the counting view. A kind
// inserted between them would become a task too.
bool IsTask(eTutorialType t) { return t >= eTutorialType::GetCoin && t <= eTutorialType::Magnet; }

}  // namespace

void TutorialObject::OnCloned(const engine::CloneMap& map) {
    TalkObject = map.Map(TalkObject);
    UpDownObject = map.Map(UpDownObject);
    GetCoinObject = map.Map(GetCoinObject);
    ClickObject_ = map.Map(ClickObject_);
}

void TutorialObject::HideAll() {
    Show(TalkObject, false);
    Show(UpDownObject, false);
    Show(GetCoinObject, false);
    Show(ClickObject_, false);
}

void TutorialObject::SetTutorialObject(const TutorialData& data, std::function<void()> callback,
                                       const engine::Transform* player) {
    const eTutorialType t = data.Type;
    Show(TalkObject, t == eTutorialType::Talk);
    Show(UpDownObject, t == eTutorialType::UpDown);
    Show(GetCoinObject, IsTask(t));
    Show(ClickObject_, false);
    // A kind with no view here, such as BossMove, leaves all the views hidden and its callback
    // uncalled.
    if (t == eTutorialType::Talk && TalkObject) TalkObject->Load(data, std::move(callback));
    else if (t == eTutorialType::UpDown && UpDownObject) UpDownObject->SetLoadData(data, std::move(callback), player);
    else if (IsTask(t) && GetCoinObject) GetCoinObject->SetLoadData(data, std::move(callback));
}

void TutorialObject::SetLobbyTutorialObject(const TutorialData& data, std::function<void()> callback) {
    // Returns before any view is touched, so whatever was shown stays and callback is not called.
    if (bDelayTutorial) {
        engine().log().Info("SetLobbyTutorialObject Delay");
        return;
    }
    const bool talk = data.Type == eTutorialType::LobbyTalk, click = data.Type == eTutorialType::LobbyClick;
    Show(TalkObject, talk);
    Show(UpDownObject, false);
    Show(GetCoinObject, false);
    Show(ClickObject_, click);
    if (talk && TalkObject) TalkObject->Load(data, std::move(callback));
    else if (click && ClickObject_) ClickObject_->Load(data, std::move(callback));
}

void TutorialObject::TutorialCntAdd(eTutorialType kind) {
    if (Shown(GetCoinObject)) GetCoinObject->AddCnt(kind);
}

void TutorialObject::ResetLobbyTutorial() {
    // A click view that is already active is left alone; only a hidden one is shown and reset.
    if (bDelayTutorial || !ClickObject_ || Shown(ClickObject_)) return;
    Show(ClickObject_, true);
    ClickObject_->ResetClick();
}

}  // namespace zuli
