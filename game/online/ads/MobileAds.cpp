/*
 * Holds the one advertising binding of the process and its settings. SetService has to come before
 * InitializeAD, whose completion travels from the service's callback through the main-thread queue
 * to the flags and the event. Each binding gets its own generation number, by which a late
 * completion is recognised and dropped.
 */
#include "game/online/ads/MobileAds.h"

#include <utility>

#include "engine/core/Engine.h"
#include "game/frame/utilities/MainThreadQueue.h"

namespace zuli {

namespace {

struct State {
    services::AdService* service = nullptr;
    uint64_t generation = 0;
    bool initialized = false;
    bool initializing = false;
    AdSettings settings = AdSettings::Defaults();
};

// Built on first use, so the default settings exist whichever method is called first.
State& TheState() {
    static State state;
    return state;
}

void LogError(std::string_view a, std::string_view b = {}) {
    if (engine::Engine* e = engine::Engine::Current()) e->log().Error(a, b);
}

}  // namespace

void MobileAds::InitializeAD() {
    State& s = TheState();
    if (!s.service) {
        LogError("MobileAds: no advertising service is bound");
        return;
    }
    // Repeated calls are harmless: one request is made per binding, whether it is still running or
    // done.
    if (s.initialized || s.initializing) return;
    s.initializing = true;
    // Captured by value for the comparison in the job: if a request starts under generation 1 and
    // SetService makes it 2, the completion changes nothing.
    const uint64_t generation = s.generation;
    s.service->Initialize([generation] {
        MainThreadQueue::AddJob([generation] {
            State& st = TheState();
            if (st.generation != generation) return;  // the service it came from is gone
            st.initializing = false;
            st.initialized = true;
            // Raised after both flags are set, so listeners already see isInitialized as true.
            Event_Initialized.Invoke();
        });
    });
}

bool MobileAds::isInitialized() { return TheState().initialized; }
bool MobileAds::isRemoveAD() { return TheState().settings.removeAD; }

void MobileAds::SetService(services::AdService* service) {
    State& s = TheState();
    s.service = service;
    // Unbinding with null counts too, which invalidates completions still queued.
    ++s.generation;
    s.initialized = false;
    s.initializing = false;
}

services::AdService* MobileAds::Service() { return TheState().service; }
uint64_t MobileAds::ServiceGeneration() { return TheState().generation; }

void MobileAds::SetSettings(AdSettings settings) { TheState().settings = std::move(settings); }
const AdSettings& MobileAds::Settings() { return TheState().settings; }
void MobileAds::SetRemoveAD(bool removeAd) { TheState().settings.removeAD = removeAd; }

std::string MobileAds::SlotId(std::string_view slotName) {
    const auto& slots = TheState().settings.slots;
    auto it = slots.find(slotName);
    // A slot whose id is blank is treated like an unknown one, so callers need only test for an
    // empty result.
    if (it == slots.end() || it->second.value().empty()) {
        LogError("MobileAds: no ad slot named ", slotName);
        return {};
    }
    return it->second.value();
}

services::AdRequest MobileAds::MakeRequest() {
    services::AdRequest request;
    if (IsNPA()) request.extras.emplace_back("npa", "1");
    return request;
}

}  // namespace zuli
