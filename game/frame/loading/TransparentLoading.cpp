/*
 * Shows an invisible overlay while wrapped work runs and, for work that asks for it, an input
 * catcher inside it. Two static counters track all running work and the part that blocks input;
 * the first to start switches its object on and the last to end switches it off. Both objects are
 * found or built on waking and start hidden.
 */
#include "game/frame/loading/TransparentLoading.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/frame/loading/LoadingOverlay.h"

namespace zuli {

TransparentLoading& TransparentLoading::instance() {
    return LoadingOverlayInstance(_instance, "Prefab/Loading/TransparentLoading", "TransparentLoading");
}

void TransparentLoading::ResetForStart() {
    runningLoadings = 0;
    blockInputs = 0;
    instance();
}

void TransparentLoading::OnCloned(const engine::CloneMap& map) {
    // The copy must switch its own children, not those of the template.
    if (overlay) overlay = map.Map(overlay);
    if (bgImage) bgImage = map.Map(bgImage);
}

void TransparentLoading::Awake() {
    _instance = this;
    if (!overlay) overlay = gameObject().FindChild("Overlay");
    if (!overlay) overlay = &MakeFullScreenImage(gameObject(), "Overlay");
    // Has to come before the catcher is built below, because a missing catcher child is what tells
    // that the overlay's own image should be made transparent.
    if (auto* look = overlay->GetComponent<engine::Image>(); look && !overlay->FindChild("InputCatcher"))
        look->SetColor({0, 0, 0, 0});
    if (!bgImage) bgImage = overlay->FindChild("InputCatcher");
    if (!bgImage) {
        bgImage = &MakeFullScreenImage(*overlay, "InputCatcher");
        auto* image = bgImage->GetComponent<engine::Image>();
        image->SetColor({0, 0, 0, 0});
        // Fully transparent, yet still hit by pointers, which is how it blocks input.
        image->SetRaycastTarget(true);
    }
    bgImage->SetActive(false);
    overlay->SetActive(false);
}

void TransparentLoading::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

TransparentLoading::~TransparentLoading() {
    if (_instance == this) _instance = nullptr;
}

void TransparentLoading::Show(bool shown) {
    if (overlay) overlay->SetActive(shown);
}

void TransparentLoading::ShowOverlayIfIdle() {
    if (runningLoadings == 0) instance().Show(true);
}

engine::Routine TransparentLoading::ProcessInternal(bool blockInput, engine::Routine process) {
    TransparentLoading& self = instance();
    // The old count is tested: with two overlapping runs, only the first sees 0 here and only the
    // last sees 1 at the end.
    if (runningLoadings++ == 0) self.Show(true);
    if (blockInput && blockInputs++ == 0 && self.bgImage) self.bgImage->SetActive(true);
    co_await std::move(process);
    // Undone in reverse order, the catcher before the overlay that contains it.
    if (blockInput && blockInputs-- == 1 && self.bgImage) self.bgImage->SetActive(false);
    if (runningLoadings-- == 1) self.Show(false);
}

void TransparentLoading::Process(bool blockInput, engine::Routine process) {
    // Shows the overlay before the routine takes its first step; the count itself is raised only
    // inside that routine.
    ShowOverlayIfIdle();
    instance().StartRoutine(ProcessInternal(blockInput, std::move(process)));
}

engine::Routine TransparentLoading::ProcessAsync(bool blockInput, engine::Routine process) {
    ShowOverlayIfIdle();
    co_await ProcessInternal(blockInput, std::move(process));
}

}  // namespace zuli
