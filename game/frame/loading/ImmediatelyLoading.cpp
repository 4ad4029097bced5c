/*
 * Runs a wrapped routine after one end-of-frame wait and follows it with two more, counting the
 * runs in progress. The fire-and-forget form starts it on the shared component, made on demand;
 * the awaitable form runs it within the caller's await and only makes sure the component exists.
 */
#include "game/frame/loading/ImmediatelyLoading.h"

#include "engine/core/Engine.h"
#include "game/frame/loading/LoadingOverlay.h"

namespace zuli {

ImmediatelyLoading& ImmediatelyLoading::instance() {
    return LoadingOverlayInstance(_instance, "Prefab/Loading/ImmediatelyLoading", "ImmediatelyLoading");
}

void ImmediatelyLoading::ResetForStart() {
    shouldLoading = false;
    runningLoadings = 0;
    instance();
}

ImmediatelyLoading::~ImmediatelyLoading() {
    if (_instance == this) _instance = nullptr;
}

void ImmediatelyLoading::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

engine::Routine ImmediatelyLoading::ProcessInternal(engine::Routine process) {
    shouldLoading = false;
    ++runningLoadings;
    co_await engine::WaitEndOfFrame();
    co_await std::move(process);
    co_await engine::WaitEndOfFrame();
    co_await engine::WaitEndOfFrame();
    // Lowered after the closing waits, so the count still covers them.
    --runningLoadings;
}

void ImmediatelyLoading::Process(engine::Routine process) {
    instance().StartRoutine(ProcessInternal(std::move(process)));
}

engine::Routine ImmediatelyLoading::ProcessAsync(engine::Routine process) {
    instance();
    co_await ProcessInternal(std::move(process));
}

}  // namespace zuli
