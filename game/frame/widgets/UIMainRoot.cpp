/*
 * Holds the UI layers and the screen figures derived from the current size. Awake completes the
 * layer slots and calls Adapt, LateUpdate calls it again after a size change, and SetChild hangs
 * objects under a layer.
 */
#include "game/frame/widgets/UIMainRoot.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/frame/utilities/GlobalUtils.h"
#include "game/frame/screens/ScreenAdaptation.h"

namespace zuli {

// Serves both as the template key and as the child name Awake searches for; a value outside the
// enum gives an empty string.
const char* UIRootTypeName(UIRootType type) {
    switch (type) {
        case UIRootType::BG: return "BG";
        case UIRootType::BG_Front: return "BG_Front";
        case UIRootType::Popup: return "Popup";
        case UIRootType::Top: return "Top";
    }
    return "";
}

// The copied layer pointers still refer to the original's objects until OnCloned remaps them.
UIMainRoot::UIMainRoot(const UIMainRoot& other) : MonoStaticUI<UIMainRoot>(other), goUIRoot(other.goUIRoot) {}

void UIMainRoot::OnCloned(const engine::CloneMap& map) {
    for (engine::GameObject*& layer : goUIRoot)
        if (layer) layer = map.Map(layer);
}

// Layers already set by a template are kept; just the empty slots are searched for by name.
void UIMainRoot::Awake() {
    MonoStaticUI<UIMainRoot>::Awake();
    engine().DontDestroyOnLoad(gameObject());
    canvas = gameObject().GetComponent<engine::Canvas>();
    for (int i = 0; i < kLayerCount; ++i)
        if (!goUIRoot[i]) goUIRoot[i] = gameObject().FindChild(UIRootTypeName(static_cast<UIRootType>(i)));
    Adapt();
}

void UIMainRoot::LateUpdate() {
    const engine::Screen& screen = engine().screen();
    if (screen.width != width_ || screen.height != height_) Adapt();
}

// Stores the size it worked from, so LateUpdate recomputes only when width or height differs.
void UIMainRoot::Adapt() {
    const engine::Screen& screen = engine().screen();
    width_ = screen.width;
    height_ = screen.height;
    const ScreenAdaptation adaptation{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    AspectRatio = adaptation.AspectRatio();
    FullScreenPosition = adaptation.FullScreenPosition();
    scaleFactor = adaptation.ScaleFactor();
}

// A type out of range gives null, as does an unfilled slot.
engine::GameObject* UIMainRoot::GetUIRoot(UIRootType type) const {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kLayerCount ? goUIRoot[i] : nullptr;
}

// Without a layer the child stays where it is. Otherwise its whole subtree also takes over the
// layer number of its new parent.
void UIMainRoot::SetChild(UIRootType type, engine::GameObject& child) const {
    engine::GameObject* layer = GetUIRoot(type);
    if (!layer) return;
    GlobalUtils::SetParent(child, *layer);
    child.SetLayerRecursively(layer->layer());
}

}  // namespace zuli
