#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
}

namespace zuli {

class MobileAds_Interstitial;

// A button that shows an interstitial of its slot; usable only while one is loaded. Made
// before the service was initialised, it loads once Event_Initialized comes.
class UIButton_InterstitialAD : public engine::Component {
public:
    UIButton_InterstitialAD();
    UIButton_InterstitialAD(const UIButton_InterstitialAD& other);
    ~UIButton_InterstitialAD() override;

    std::string _adUnitID;  // the slot's name in the ad settings

    MobileAds_Interstitial* interstitialAD() const { return _interstitialAD.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Load();

    std::unique_ptr<MobileAds_Interstitial> _interstitialAD;
    engine::Button* _button = nullptr;
    std::shared_ptr<UIButton_InterstitialAD*> self_;
    int initializedListener_ = 0;
};

}  // namespace zuli
