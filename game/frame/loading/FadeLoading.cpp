/*
 * Drives a black full-screen image whose opacity follows a count of running work. Starting work
 * raises the count, the per-frame update then moves the opacity towards black and sets a flag once
 * it is reached, and the waiting routines go on when they see that flag. When the count is back to
 * zero the same update fades the image out. The counter and flag are static and shared by
 * overlapping work.
 */
#include "game/frame/loading/FadeLoading.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/frame/loading/LoadingOverlay.h"
#include "game/frame/widgets/UIMainRoot.h"

namespace zuli {

FadeLoading& FadeLoading::instance() {
    return LoadingOverlayInstance(_instance, "Prefab/Loading/FadeLoading", "FadeLoading");
}

void FadeLoading::ResetForStart() {
    shouldLoading = false;
    runningLoadings = 0;
    instance();
}

void FadeLoading::OnCloned(const engine::CloneMap& map) {
    // Points the copy at its own image instead of the template's.
    if (bgImage) bgImage = map.Map(bgImage);
}

void FadeLoading::Awake() {
    _instance = this;
    if (!bgImage) bgImage = gameObject().GetComponentInChildren<engine::Image>(true);
    // The last resort when neither the template nor its children supply an image.
    if (!bgImage) bgImage = MakeFullScreenImage(gameObject(), "Black").GetComponent<engine::Image>();
    bgImage->SetColor({0, 0, 0, 0});
    if (const UIMainRoot* root = UIMainRoot::Instance()) {
        const engine::Vector2 s = root->ScaleFactor();
        bgImage->transform().SetLocalScale({s.x, s.y, 1});
    }
    bgImage->gameObject().SetActive(false);
}

FadeLoading::~FadeLoading() {
    // Cleared only if this object is the registered one, so a stray copy going away does not
    // unregister the overlay in use.
    if (_instance == this) _instance = nullptr;
}

void FadeLoading::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void FadeLoading::Update() {
    if (!bgImage) return;
    // Unscaled, so a paused game still fades.
    const float step = engine().time().unscaledDeltaTime() / fadeTime;
    engine::Color c = bgImage->color();
    float alpha = c.a + (runningLoadings > 0 ? step : -step);
    // Tested before clamping. With a fade time of 0.2 s, a 0.05 s frame adds 0.25, so black takes
    // about four frames.
    shouldLoading = alpha >= 1;
    bgImage->gameObject().SetActive(alpha > 0);
    c.a = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
    bgImage->SetColor(c);
}

engine::Routine FadeLoading::ProcessInternal(engine::Routine process) {
    // Clears a flag left from earlier work, so the wait below needs a fresh update that finds the
    // screen black.
    shouldLoading = false;
    ++runningLoadings;
    co_await engine::WaitEndOfFrame();
    while (!shouldLoading) co_await engine::WaitEndOfFrame();
    co_await std::move(process);
    co_await engine::WaitEndOfFrame();
    co_await engine::WaitEndOfFrame();
    --runningLoadings;
}

void FadeLoading::Process(engine::Routine process) {
    FadeLoading& self = instance();
    self.StartRoutine(ProcessInternal(std::move(process)));
}

engine::Routine FadeLoading::ProcessAsync(engine::Routine process) {
    // The overlay must exist before the wait, since its update sets the flag being waited for.
    instance();
    co_await ProcessInternal(std::move(process));
}

engine::Routine FadeLoading::WaitForBlack(std::function<void()> action) {
    ++runningLoadings;
    while (!shouldLoading) co_await engine::NextFrame();
    if (action) action();
    --runningLoadings;
}

void FadeLoading::Process(std::function<void()> action) {
    FadeLoading& self = instance();
    self.StartRoutine(WaitForBlack(std::move(action)));
}

}  // namespace zuli
