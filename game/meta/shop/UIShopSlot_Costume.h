#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zuli {

struct shopRow;
class RemoteConfig_DisableUI;

// One costume offer of the costume tab: picture, grade background, name, skills, its price in
// coins or diamonds, and the sold-out mark once the shop state lists it as bought.
class UIShopSlot_Costume : public engine::Component {
public:
    void SetData(const shopRow* row);
    void Refresh();
    // The buy button: the collect effects start at this slot's picture.
    void OnClick_BuyItem();
    const shopRow* data() const { return _data; }

    engine::Image* _iconImage = nullptr;
    engine::GameObject* _bgNormal = nullptr;
    engine::GameObject* _bgRare = nullptr;
    engine::GameObject* _bgEpic = nullptr;
    engine::Text* _titleText = nullptr;
    engine::Text* _descText = nullptr;
    engine::Button* _coinButton = nullptr;
    engine::Text* _coinPrice = nullptr;
    engine::Button* _diamondButton = nullptr;
    engine::Text* _diamondPrice = nullptr;
    engine::GameObject* _soldout = nullptr;
    RemoteConfig_DisableUI* _disableUI = nullptr;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    const shopRow* _data = nullptr;
};

}  // namespace zuli
