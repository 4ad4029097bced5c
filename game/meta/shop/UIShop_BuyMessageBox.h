#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace zuli {

struct shopRow;

// The buy dialog: the price to confirm, or why it cannot be bought. Confirm sends the purchase;
// a purchase the server does not complete is told in a message box and changes nothing.
class UIShop_BuyMessageBox : public engine::Component {
public:
    void Show(const shopRow& row);
    void OnClick_Confirm();
    void Close();
    int64_t buyProductId() const { return _buyProductId; }
    // A purchase sent and not yet answered.
    bool waiting() const { return waiting_; }

    engine::GameObject* _confirm = nullptr;
    engine::Text* _text_value = nullptr;
    engine::Text* _text_notEnough = nullptr;
    engine::Button* _BuyButton = nullptr;
    engine::Button* _closeButton = nullptr;
    engine::GameObject* punchScale = nullptr;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void PopIn();
    void ShowNotEnough(const char* key);

    int64_t _buyProductId = 0;
    bool waiting_ = false;
    engine::Tween pop_;
};

}  // namespace zuli
