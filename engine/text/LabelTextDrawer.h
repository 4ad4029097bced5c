#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/text/TextLabelCache.h"
#include "engine/ui/UiTextDrawer.h"

namespace engine {

// Draws the UI's labels with the font library: one cached picture per label, drawn again
// only when its text, size, colour, box or the language change. A label's alpha (a fading
// canvas group) is applied as a tint, so a fade costs no rasterising. Its pictures are the
// renderer's textures: Clear it (or end it) before the renderer goes.
class LabelTextDrawer : public UiTextDrawer {
public:
    explicit LabelTextDrawer(FontLibrary& fonts) : fonts_(fonts) {}

    // The language whose font chain draws every label ("en", "ko", ...).
    void SetLanguage(std::string language) { language_ = std::move(language); }
    const std::string& language() const { return language_; }
    // Labels not drawn for this many frames give their pictures back; after twenty times as
    // many they are forgotten.
    void SetKeepFrames(int frames) { keepFrames_ = frames; }

    void DrawText(Renderer& renderer, const UiTextDraw& draw) override;
    void Clear() { labels_.clear(); }
    void EndFrame() override;

    size_t labelCount() const { return labels_.size(); }
    // The cache of a label by its key; null when it has none.
    const TextLabelCache* label(uint64_t key) const;

private:
    struct Entry {
        std::unique_ptr<TextLabelCache> cache;
        Renderer* renderer = nullptr;
        int64_t lastFrame = 0;
    };

    FontLibrary& fonts_;
    std::string language_ = "en";
    std::unordered_map<uint64_t, Entry> labels_;
    int64_t frame_ = 0;
    int keepFrames_ = 300;
    static constexpr int kForgetAfterKeeps = 20;
};

}  // namespace engine
