/*
 * Shows an ad by taking a card from the instance pool and opening it on the main thread. Present
 * queues the work, Open places the card and hands it a callback, and that callback returns the
 * card and passes the outcome on. The queued job and the callback hold the display's state weakly,
 * so either may run after the display is gone.
 */
#include "game/online/ads/AdCardDisplay.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/frame/utilities/MainThreadQueue.h"
#include "game/frame/widgets/UIMainRoot.h"
#include "game/online/ads/UIAdCard.h"

namespace zuli {

struct AdCardDisplay::State {
    UIAdCard* current = nullptr;
};

namespace {

void Open(const std::shared_ptr<AdCardDisplay::State>& state, services::AdKind kind,
          std::function<void(services::AdOutcome)> done) {
    InstanceManager& pool = InstanceManager::Instance();
    engine::GameObject* card = pool.GetFromResources(AdCardDisplay::kTemplatePath);
    UIAdCard* view = card ? card->GetComponent<UIAdCard>() : nullptr;
    if (!view) {
        if (engine::Engine* e = engine::Engine::Current())
            e->log().Error("AdCardDisplay: no ad card template at ", AdCardDisplay::kTemplatePath);
        // An object that lacks the card component was still taken from the pool and has to go
        // back.
        if (card) pool.Return(card);
        done(services::AdOutcome::Failed);
        return;
    }
    if (UIMainRoot* root = UIMainRoot::Instance()) root->SetChild(UIRootType::Top, *card);
    // Puts the card after its siblings, so it draws over whatever else shares the layer.
    card->transform().SetAsLastSibling();
    state->current = view;
    std::weak_ptr<AdCardDisplay::State> weak = state;
    view->Open(kind, [weak, card, done = std::move(done)](services::AdOutcome outcome) {
        // Cleared before `done` runs, so a caller that asks for the current card there no longer
        // finds this one.
        if (auto s = weak.lock()) s->current = nullptr;
        if (InstanceManager::IsInstanceExists()) InstanceManager::Instance().Return(card);
        done(outcome);
    });
}

}  // namespace

AdCardDisplay::AdCardDisplay() : state_(std::make_shared<State>()) {}
AdCardDisplay::~AdCardDisplay() = default;

void AdCardDisplay::Present(services::AdKind kind, std::string_view, std::function<void(services::AdOutcome)> done) {
    std::weak_ptr<State> weak = state_;
    MainThreadQueue::AddJob([weak, kind, done = std::move(done)]() mutable {
        auto state = weak.lock();
        // The display ended before the job ran; the caller still gets an answer.
        if (!state) {
            done(services::AdOutcome::Failed);
            return;
        }
        Open(state, kind, std::move(done));
    });
}

UIAdCard* AdCardDisplay::current() const { return state_->current; }

}  // namespace zuli
