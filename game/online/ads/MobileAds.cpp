#include "game/online/ads/MobileAds.h"

namespace zuli {

namespace {
services::AdService* g_service = nullptr;
bool g_removeAd = false;
bool g_initialized = false;
}  // namespace

void MobileAds::InitializeAD() { g_initialized = g_service != nullptr; }
bool MobileAds::isInitialized() { return g_initialized; }
bool MobileAds::isRemoveAD() { return g_removeAd; }
void MobileAds::SetService(services::AdService* service) { g_service = service; }
services::AdService* MobileAds::Service() { return g_service; }
void MobileAds::SetRemoveAD(bool removeAd) { g_removeAd = removeAd; }

}  // namespace zuli
