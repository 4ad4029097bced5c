#include "game/online/ads/AdServiceHost.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/online/ads/AdSound.h"
#include "game/online/ads/Global_InterstitialAD.h"
#include "game/online/ads/MobileAds.h"
#include "game/online/ads/MobileAds_Rewarded.h"

namespace zuli {

namespace {

// Waits, at the very end of each frame, for the service to answer what the frame asked of it,
// so every answer reaches the game at the next frame whatever the threads did, and a run
// replays the same. The local service answers at once, so the wait is only a hand-over.
class AdServiceSync : public engine::Component {
public:
    static inline services::LocalAdService* target = nullptr;
    void Start() override { StartRoutine(EachFrameEnd()); }

private:
    engine::Routine EachFrameEnd() {
        for (;;) {
            co_await engine::WaitEndOfFrame();
            if (target) target->WaitIdle();
        }
    }
};

}  // namespace

AdServiceHost::AdServiceHost(const AdServiceOptions& options) : service_(options.service) {
    service_.SetDisplay(&display_);
    if (engine::Engine* e = engine::Engine::Current()) {
        AdServiceSync::target = &service_;
        engine::GameObject& sync = e->CreateGameObject("_AdServiceSync");
        e->DontDestroyOnLoad(sync);
        sync.AddComponent<AdServiceSync>();
    }
    MobileAds::SetRemoveAD(options.removeAD);
    MobileAds::SetService(&service_);
    MobileAds::InitializeAD();
    service_.WaitIdle();  // asked between frames: answered at the first one
}

AdServiceHost::~AdServiceHost() {
    // The ads held outside of screens go first, while the service can still destroy them.
    MobileAds_Rewarded::ClearPool();
    if (Global_InterstitialAD::IsInstanceExists()) Global_InterstitialAD::Instance().ReleaseAd();
    AdServiceSync::target = nullptr;
    service_.Shutdown();
    // Ads still held by buttons belong to this binding; they are let go without the service.
    MobileAds::SetService(nullptr);
    AdSound::Reset();
}

}  // namespace zuli
