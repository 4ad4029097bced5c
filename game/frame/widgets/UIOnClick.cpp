/*
 * Carries out ready-made click actions, either when code calls an OnClick method directly or
 * through the Button on the same object. Awake hooks Run to that Button, and Run passes the one
 * argument that the chosen action needs. OnDestroy unhooks it again through the stored button and
 * listener id.
 */
#include "game/frame/widgets/UIOnClick.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/frame/widgets/ClickListener.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/sound/SoundManager.h"
#include "game/frame/popups/UIPopupManager.h"

namespace zuli {

void UIOnClick::OnClick_PlaySound(const std::string& name) { SoundManager::Instance().Play(name); }

void UIOnClick::OnClick_Back(engine::GameObject* what) {
    SoundManager::Instance().Play("click");
    if (what) what->SetActive(false);
}

void UIOnClick::OnClick_MessageBox(const std::string& textKey) {
    UIPopupManager::Instance().ShowMsgBox(LocalString::Get(textKey));
}

void UIOnClick::Run() {
    switch (action) {
        case Action::None: break;
        case Action::PlaySound: OnClick_PlaySound(sound); break;
        case Action::Back: OnClick_Back(target); break;
        case Action::MessageBox: OnClick_MessageBox(key); break;
    }
}

void UIOnClick::Awake() {
    *listener_ = -1;
    button_ = gameObject().GetComponent<engine::Button>();
    // Without a Button, or with action None, the id stays at -1, meaning no listener was added.
    if (*button_ && action != Action::None) listener_ = (*button_)->onClick.AddListener([this] { Run(); });
}

void UIOnClick::OnDestroy() { StopListeningToClick(*this, *button_, *listener_); }

void UIOnClick::OnCloned(const engine::CloneMap& map) {
    // Without this a cloned Back button would go on hiding the original's target; an unset target
    // stays unset.
    if (target) target = map.Map(target);
}

}  // namespace zuli
