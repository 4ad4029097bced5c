/*
 * Plays a pooled full-screen colour flash that hands itself back when it ends. Create takes a
 * copy, places it under the front background root and starts Play, whose tween returns the copy to
 * the pool on completion, so callers must not return it themselves. PrepareArt borrows a copy the
 * same way but only has it drawn, then returns it at once.
 */
#include "game/run/ScreenEffectUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/frame/widgets/UIMainRoot.h"

namespace zuli {

ScreenEffectUI* ScreenEffectUI::Create(engine::Vector3 position, float /*blinkTime*/) {
    engine::GameObject* object = InstanceManager::Instance().GetFromResources(kTemplatePath);
    if (!object) return nullptr;
    ScreenEffectUI* made = object->GetComponent<ScreenEffectUI>();
    if (!made) {
        object->engine().log().Error("ScreenEffectUI: the template has no ScreenEffectUI");
        InstanceManager::Instance().Return(object);
        return nullptr;
    }
    if (UIMainRoot* root = UIMainRoot::Instance()) root->SetChild(UIRootType::BG_Front, *object);
    made->Play(position);
    return made;
}

void ScreenEffectUI::PrepareArt() {
    InstanceManager& pool = InstanceManager::Instance();
    engine::GameObject* object = pool.GetFromResources(kTemplatePath);
    if (!object) return;
    // Without a root or a renderer nothing is drawn, but the borrowed copy still goes back below.
    UIMainRoot* root = UIMainRoot::Instance();
    if (engine::RenderSystem* render = object->engine().render(); render && root) {
        root->SetChild(UIRootType::BG_Front, *object);
        render->PrepareArt(*object);
    }
    pool.Return(object);
}

void ScreenEffectUI::Awake() {
    if (!bg) bg = gameObject().GetComponentInChildren<engine::Image>(true);
}

void ScreenEffectUI::Play(engine::Vector3 position) {
    transform().SetLocalPosition(position);
    // A flash played again before it ends still has a running tween. Left alive, that tween would
    // return the object to the pool in the middle of the new flash.
    seq->Kill();
    if (!bg) {
        InstanceManager::Instance().Return(&gameObject());
        return;
    }
    // The fade is linear over kFlashTime, so after 0.25 s the colour is halfway between srcColor
    // and destColor.
    engine::Image* image = bg;
    image->SetColor(srcColor);
    engine::Tween t = engine().tweens()
                          .To([image] { return image->color(); }, [image](engine::Color c) { image->SetColor(c); },
                              destColor, kFlashTime)
                          .SetEase(engine::Ease::Linear)
                          .SetLink(gameObject())
                          .OnComplete([this] { InstanceManager::Instance().Return(&gameObject()); });
    *seq = t;
}

void ScreenEffectUI::OnDestroy() { seq->Kill(); }

// Points the copy at its own image; otherwise it would fade the one of the object it was cloned
// from.
void ScreenEffectUI::OnCloned(const engine::CloneMap& map) { bg = map.Map(bg); }

}  // namespace zuli
