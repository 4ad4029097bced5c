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
    // Labels not drawn for this many frames give their pictures back; after kForgetAfterKeeps
    // times as many they are forgotten. Ten minutes by default: a label that shows now and then
    // (the goal's texts, every couple of minutes) keeps its cache, so showing it costs nothing.
    void SetKeepFrames(int frames) { keepFrames_ = frames; }
    static constexpr int kForgetAfterKeeps = 120;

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
};

}  // namespace engine
