#pragma once

#include <string>

namespace engine {
class Engine;
class GameObject;
class ParticleSystem;
class TemplateLoader;
class Text;
}  // namespace engine

namespace zuli::app {

// The widget gallery the program shows until the game's screens exist: buttons, a toggle, a
// scroll list, filled images, every language's text, particles and SVG art, laid out by its
// templates and driven here.
class Gallery {
public:
    static constexpr const char* kTemplate = "Prefab/Gallery/Gallery";
    static constexpr const char* kRowTemplate = "Prefab/Gallery/GalleryRow";
    static constexpr const char* kBubblesTemplate = "Prefab/Gallery/Bubbles";
    static constexpr int kRows = 30;

    Gallery() = default;
    Gallery(const Gallery&) = delete;
    Gallery& operator=(const Gallery&) = delete;

    // False with the template's error when a part is missing or malformed.
    bool Build(engine::Engine& engine, engine::TemplateLoader& templates, std::string* error);

    engine::GameObject* root() const { return root_; }
    int clicks() const { return clicks_; }
    bool bubblesOn() const { return bubblesOn_; }

private:
    void OnTap();
    void OnBubbles(bool on);

    engine::GameObject* root_ = nullptr;
    engine::Text* clickLabel_ = nullptr;
    engine::Text* toggleLabel_ = nullptr;
    engine::ParticleSystem* bubbles_ = nullptr;
    int clicks_ = 0;
    bool bubblesOn_ = true;
};

}  // namespace zuli::app
