#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRaster.h"

namespace engine {

struct TextLabelRequest {
    std::string_view text;  // rich text
    TextStyle style;
    TextLayoutSettings layout;
    std::string_view language;  // picks the font chain
    bool richText = true;       // false: tags are shown as typed
    int visibleCharacters = -1; // a typewriter's count so far; negative: all
};

// One label's picture. It is laid out and rasterised again only when its text, style,
// layout or language differ from the last request, so an unchanged label costs a few
// comparisons per frame and allocates nothing. The texture belongs to the renderer's backend,
// so the cache must end before the renderer does.
class TextLabelCache {
public:
    TextLabelCache(FontLibrary& fonts, Renderer& renderer);

    // The texture for request; null when the text draws nothing.
    const Texture* Update(const TextLabelRequest& request);
    // Drops the picture so the next Update draws again (fonts or chains changed).
    void Invalidate();
    // Gives the picture back but keeps the layout's buffers, for a label that comes back.
    void ReleasePicture();

    // The texture may be larger than the picture, which lies at its top-left: a text that
    // grows a little is drawn into the texture it has.
    const Texture* texture() const { return texture_.get(); }
    int pictureWidth() const { return picture_.width; }
    int pictureHeight() const { return picture_.height; }
    const TextLayoutResult& layout() const { return layout_; }
    // Where the texture's top-left goes inside the label's box, in pixels.
    int drawX() const { return layout_.offsetX - lastLayout_.outline; }
    int drawY() const { return layout_.offsetY - lastLayout_.outline; }
    // How often the label was drawn anew.
    int renderCount() const { return renderCount_; }

private:
    bool Same(const TextLabelRequest& request) const;
    bool SameText(const TextLabelRequest& request) const;

    FontLibrary& fonts_;
    Renderer& renderer_;
    TextLayout layouter_;
    TextLayoutResult layout_;
    std::vector<TextSpan> spans_;
    std::unique_ptr<Texture> texture_;
    SurfacePtr canvas_;  // the texture's pixels, drawn into again while the text fits
    TextPictureSize picture_;
    bool valid_ = false;
    std::string lastText_;
    std::string lastLanguage_;
    TextStyle lastStyle_;
    TextLayoutSettings lastLayout_;
    bool lastRichText_ = true;
    int lastVisible_ = -1;
    int renderCount_ = 0;
};

}  // namespace engine
