#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class Image;
}

namespace zuli {

// Fades the screen to black, runs the wrapped work while it is black and fades back. Work
// that overlaps shares the one overlay: the screen stays black until all of it is done.
class FadeLoading : public engine::Component {
public:
    static constexpr float fadeTime = 0.2f;
    static inline bool shouldLoading = false;
    static inline int runningLoadings = 0;

    // Made on first use from "Prefab/Loading/FadeLoading".
    static FadeLoading& instance();
    // At application start: counters cleared and the instance made.
    static void ResetForStart();

    // Starts the wrapped work on the overlay and returns at once.
    static void Process(engine::Routine process);
    // For callers that wait for the work to end.
    static engine::Routine ProcessAsync(engine::Routine process);
    // Calls action once the screen is black.
    static void Process(std::function<void()> action);

    engine::Image* bgImage = nullptr;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
    void Update() override;
    void OnDestroy() override;
    ~FadeLoading() override;

private:
    static engine::Routine ProcessInternal(engine::Routine process);
    static engine::Routine WaitForBlack(std::function<void()> action);
    static inline FadeLoading* _instance = nullptr;
};

}  // namespace zuli
