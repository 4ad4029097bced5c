/*
 * Puts the widget gallery together from three templates and reacts to its button and toggle. Build
 * finds the named parts, fills the scroll list with rows, adds the bubble effect and only then
 * connects the listeners, so a handler never runs before its labels are known. From there OnTap
 * and OnBubbles keep the labels, the counters and the particles in step with the input.
 */
#include "app/Gallery.h"

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace zuli::app {

namespace {

// Null when either the child or its component is missing, with the same message for both. Each
// failed lookup overwrites error.
template <class T>
T* Part(engine::GameObject& root, const char* path, std::string* error) {
    engine::GameObject* object = root.FindChild(path);
    T* part = object ? object->GetComponent<T>() : nullptr;
    if (!part && error) *error = std::string("the gallery template has no ") + path;
    return part;
}

}  // namespace

bool Gallery::Build(engine::Engine& engine, engine::TemplateLoader& templates, std::string* error) {
    auto made = templates.Instantiate(engine, kTemplate);
    if (!made) {
        if (error) *error = made.error();
        return false;
    }
    // Stored before the checks below, so after a failed Build the caller can still reach the root
    // and destroy it.
    root_ = made.value();
    auto* button = Part<engine::Button>(*root_, "Controls/TapButton", error);
    auto* toggle = Part<engine::Toggle>(*root_, "Controls/BubbleToggle", error);
    clickLabel_ = Part<engine::Text>(*root_, "Controls/ClickLabel", error);
    toggleLabel_ = Part<engine::Text>(*root_, "Controls/ToggleLabel", error);
    auto* content = Part<engine::RectTransform>(*root_, "ScrollPanel/Scroll/Content", error);
    // Checked after all five lookups; when several parts are missing, error names the last one
    // looked up.
    if (!button || !toggle || !clickLabel_ || !toggleLabel_ || !content) return false;

    for (int i = 0; i < kRows; ++i) {
        auto row = templates.Instantiate(engine, kRowTemplate, &content->gameObject());
        if (!row) {
            if (error) *error = row.error();
            return false;
        }
        row.value()->SetName("Row" + std::to_string(i + 1));
        // A row without a Label is kept without its text, and Build carries on. Read error only
        // when Build returns false.
        if (auto* label = Part<engine::Text>(*row.value(), "Label", error))
            label->SetText("Row " + std::to_string(i + 1) + "  <color=#9FE7F5>of " + std::to_string(kRows) + "</color>");
    }
    // Laid out now, so the first drawn frame already shows the list in place.
    if (auto* rect = root_->GetComponent<engine::RectTransform>()) engine::LayoutGroup::Rebuild(*rect);

    auto effect = templates.Instantiate(engine, kBubblesTemplate);
    if (!effect) {
        if (error) *error = effect.error();
        return false;
    }
    // Null when the effect's top object has no particle system; OnBubbles then changes just the
    // label.
    bubbles_ = effect.value()->GetComponent<engine::ParticleSystem>();

    // Both listeners hold this, so the Gallery must stay at its address for as long as the widgets
    // can fire.
    button->onClick.AddListener([this] { OnTap(); });
    toggle->onValueChanged.AddListener([this](bool on) { OnBubbles(on); });
    // Brings the label, the flag and the particles in line with the state the template gave the
    // toggle.
    OnBubbles(toggle->isOn());
    return true;
}

void Gallery::OnTap() {
    ++clicks_;
    clickLabel_->SetText("Clicked " + std::to_string(clicks_));
}

void Gallery::OnBubbles(bool on) {
    bubblesOn_ = on;
    toggleLabel_->SetText(on ? "Bubbles on" : "Bubbles off");
    if (!bubbles_) return;
    if (on)
        bubbles_->Play();
    else
        bubbles_->Stop();
}

}  // namespace zuli::app
