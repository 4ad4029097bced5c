#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/UiEvent.h"
#include "game/online/ads/AdSettings.h"
#include "services/ads/AdService.h"

namespace zuli {

// The game's entry to the advertising service: the service it is bound to, initialisation,
// the slot ids and the no-ads state. Used on the game thread only.
class MobileAds {
public:
    // Asks the service to initialise once; when it reports completion (on its own thread) the
    // game thread sets isInitialized and raises Event_Initialized.
    static void InitializeAD();
    static bool isInitialized();
    static inline engine::UiEvent<> Event_Initialized;
    // Every request asks for non-personalised advertisements.
    static bool IsNPA() { return true; }
    static bool isRemoveAD();

    // The app binds its service at start and unbinds it (null) at the end; tests bind their
    // own. A new binding starts uninitialised.
    static void SetService(services::AdService* service);
    static services::AdService* Service();
    // Counts bindings, so an ad made under an earlier binding never reaches a later service.
    static uint64_t ServiceGeneration();

    static void SetSettings(AdSettings settings);
    static const AdSettings& Settings();
    static void SetRemoveAD(bool removeAd);
    // The id of a slot by its name; empty, with an error logged, for a slot not in the settings.
    static std::string SlotId(std::string_view slotName);
    // A load request with this game's extras ("npa" = "1").
    static services::AdRequest MakeRequest();
};

}  // namespace zuli
