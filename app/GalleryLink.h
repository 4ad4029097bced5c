#pragma once

#include <memory>
#include <string>

#include "app/Gallery.h"
#include "engine/core/Component.h"

namespace engine {
class Engine;
class GameObject;
class TemplateLoader;
}  // namespace engine

namespace zuli::app {

// The test page's way to the widget gallery and back: a "Gallery" button of the app's own on
// the interface root's BG layer opens the gallery in place of the page; the back key, with no
// popup open, brings the page back.
class GalleryLink : public engine::Component {
public:
    static constexpr const char* kButtonTemplate = "Prefab/UI/AppGalleryButton";

    // Places the button beside page on the root's BG layer; null with the reason in error.
    static GalleryLink* Create(engine::Engine& engine, engine::TemplateLoader& templates, engine::GameObject& page,
                               std::string* error);

    void Open();
    void Close();
    bool galleryShown() const { return shown_; }
    const Gallery* gallery() const { return gallery_.get(); }
    engine::GameObject* button() const { return button_; }

    void Update() override;

private:
    engine::TemplateLoader* templates_ = nullptr;
    engine::GameObject* page_ = nullptr;
    engine::GameObject* button_ = nullptr;
    std::unique_ptr<Gallery> gallery_;
    bool shown_ = false;
};

}  // namespace zuli::app
