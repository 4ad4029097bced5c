/*
 * Swaps a page for the widget gallery and back within one running engine. Create hangs a button
 * under the interface root and ties its click to Open, which builds the gallery on the first call
 * and later only shows it again; Update turns the back key into Close. shown_ guards all three, so
 * the page and the button are inactive just while the gallery is up.
 */
#include "app/GalleryLink.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Button.h"
#include "game/frame/widgets/UIMainRoot.h"
#include "game/frame/popups/UIPopupManager.h"

namespace zuli::app {

GalleryLink* GalleryLink::Create(engine::Engine& engine, engine::TemplateLoader& templates, engine::GameObject& page,
                                 std::string* error) {
    UIMainRoot* root = UIMainRoot::Instance();
    if (!root) {
        if (error) *error = "the gallery button needs the interface root";
        return nullptr;
    }
    auto made = templates.Instantiate(engine, kButtonTemplate);
    // A layer-sized holder around the button, so the layer's pose reset keeps its place.
    engine::GameObject* object = made ? made.value()->FindChild("BtnGallery") : nullptr;
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        if (error) *error = std::string("the gallery button (") + kButtonTemplate + "): " +
                            (made ? "no BtnGallery button in it" : made.error());
        return nullptr;
    }
    root->SetChild(UIRootType::BG, *made.value());

    // The link lives on an object of its own, so hiding the button leaves it listening.
    engine::GameObject& holder = engine.CreateGameObject("GalleryLink");
    engine.DontDestroyOnLoad(holder);
    GalleryLink& link = holder.AddComponent<GalleryLink>();
    // The page and the loader are kept as plain pointers, so both must outlive the link.
    link.templates_ = &templates;
    link.page_ = &page;
    link.button_ = made.value();
    // The listener holds a bare reference to the link, so the holder must live as long as the
    // button can be clicked.
    button->onClick.AddListener([&link] { link.Open(); });
    return &link;
}

void GalleryLink::Open() {
    if (shown_) return;
    if (!gallery_) {
        auto gallery = std::make_unique<Gallery>();
        std::string error;
        // gallery_ is set only after a successful build, so a failed one leaves the page showing
        // and the next click tries again. Gallery keeps its root as a plain pointer, which is why
        // a half-built root is destroyed by hand.
        if (!gallery->Build(engine(), *templates_, &error)) {
            engine().log().Error("zuli: no gallery (", error, ")");
            if (gallery->root()) engine().Destroy(*gallery->root());
            return;
        }
        gallery_ = std::move(gallery);
    } else {
        gallery_->root()->SetActive(true);
    }
    page_->SetActive(false);
    button_->SetActive(false);
    shown_ = true;
}

void GalleryLink::Close() {
    if (!shown_) return;
    gallery_->root()->SetActive(false);
    page_->SetActive(true);
    button_->SetActive(true);
    shown_ = false;
}

void GalleryLink::Update() {
    const engine::InputSystem* input = engine().input();
    if (!shown_ || !input || !input->GetBackDown()) return;
    // A popup over the gallery takes the key first.
    if (UIPopupManager::IsInstanceExists() && UIPopupManager::Instance().PopupCount() > 0) return;
    Close();
}

}  // namespace zuli::app
