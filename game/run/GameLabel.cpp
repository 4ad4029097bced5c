/*
 * Shows a short label from the pool. Create takes an object, puts it on its layer and calls Show,
 * whose sequence hands the object back when it completes.
 */
#include "game/run/GameLabel.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/frame/widgets/UIMainRoot.h"

namespace zuli {

GameLabel* GameLabel::Create(engine::Vector3 position, std::string_view text, float /*duration*/) {
    engine::GameObject* object = InstanceManager::Instance().GetFromResources(kTemplatePath);
    if (!object) return nullptr;
    GameLabel* made = object->GetComponent<GameLabel>();
    if (!made) {
        object->engine().log().Error("GameLabel: the template has no GameLabel");
        // An object without the component goes back to the pool, so the failure does not leak it.
        InstanceManager::Instance().Return(object);
        return nullptr;
    }
    // Parenting comes before Show, which sets a position local to the parent.
    if (UIMainRoot* root = UIMainRoot::Instance()) root->SetChild(UIRootType::BG_Front, *object);
    made->Show(position, text);
    return made;
}

void GameLabel::Awake() {
    if (!label) label = gameObject().GetComponentInChildren<engine::Text>(true);
}

void GameLabel::Show(engine::Vector3 position, std::string_view text) {
    transform().SetLocalPosition(position);
    // An earlier sequence left running would return the label to the pool in the middle of this
    // show.
    seq->Kill();
    if (label) label->SetText(text);
    engine::TweenManager& tweens = engine().tweens();
    engine::Sequence s = tweens.CreateSequence();
    // Shrinks from 1.5 to normal size in 0.1 seconds, then waits 1, so the label goes back after
    // 1.1 seconds.
    s.Append(tweens.Scale(transform(), engine::Vector3{1, 1, 1}, 0.1f).From(engine::Vector3{1.5f, 1.5f, 1}))
        .AppendInterval(1)
        .SetLink(gameObject())
        .OnComplete([this] { InstanceManager::Instance().Return(&gameObject()); });
    *seq = s;
}

// The completion callback captures this label, so the sequence must end with it.
void GameLabel::OnDestroy() { seq->Kill(); }

void GameLabel::OnCloned(const engine::CloneMap& map) { label = map.Map(label); }

}  // namespace zuli
