#include "engine/text/TextLabelCache.h"

#include <algorithm>

#include <SDL.h>

#include "engine/text/TextRaster.h"

namespace engine {

TextLabelCache::TextLabelCache(FontLibrary& fonts, Renderer& renderer)
    : fonts_(fonts), renderer_(renderer), layouter_(fonts) {}

bool TextLabelCache::SameText(const TextLabelRequest& request) const {
    return valid_ && request.text == lastText_ && request.style == lastStyle_ && request.layout == lastLayout_ &&
           request.language == lastLanguage_ && request.richText == lastRichText_;
}

bool TextLabelCache::Same(const TextLabelRequest& request) const {
    return SameText(request) && std::max(-1, request.visibleCharacters) == lastVisible_;
}

void TextLabelCache::Invalidate() { valid_ = false; }

void TextLabelCache::ReleasePicture() {
    valid_ = false;
    // A headless stub holds no pixels: kept, it saves making another when the label is back.
    if (texture_ && !texture_->native()) return;
    texture_.reset();
    canvas_.reset();
}

const Texture* TextLabelCache::Update(const TextLabelRequest& request) {
    if (Same(request)) return texture_.get();
    ++renderCount_;
    lastVisible_ = std::max(-1, request.visibleCharacters);
    // A typewriter step keeps the layout and only draws more of it.
    if (!SameText(request)) {
        lastText_.assign(request.text);
        lastLanguage_.assign(request.language);
        lastStyle_ = request.style;
        lastLayout_ = request.layout;
        lastRichText_ = request.richText;
        valid_ = true;
        if (request.richText) {
            ParseRichText(request.text, request.style, spans_);
        } else {
            // One span, its text buffer kept from label to label.
            if (request.text.empty()) {
                spans_.clear();
            } else {
                spans_.resize(1);
                spans_[0].text.assign(request.text);
                spans_[0].style = request.style;
            }
        }
        layouter_.Build(spans_, fonts_.Chain(request.language), request.layout, layout_);
    }

    picture_ = TextPictureSizeOf(layout_, request.layout);
    if (picture_.width <= 0) {
        texture_.reset();
        return nullptr;
    }
    if (renderer_.kind() == RendererKind::Headless) {
        // Nothing is drawn: the stub only needs the size, which it takes in place.
        if (texture_ && texture_->ResizeStub(picture_.width, picture_.height)) return texture_.get();
        SurfacePtr sized(SDL_CreateRGBSurfaceWithFormatFrom(nullptr, picture_.width, picture_.height, 32, 0,
                                                            SDL_PIXELFORMAT_ARGB8888));
        if (!sized) return nullptr;
        texture_ = renderer_.CreateTexture(*sized);
        return texture_.get();
    }
    SDL_Surface* kept = canvas_.get();
    // A label whose text changed (a counter) draws into a canvas as wide as its box from then
    // on, so its texture is made once more, not again at every added digit.
    const int boxWidth = kept ? request.layout.maxWidth + 2 * std::max(0, request.layout.outline) : 0;
    if (!RasteriseText(fonts_, layout_, request.layout, lastVisible_, canvas_, boxWidth)) {
        texture_.reset();
        return nullptr;
    }
    // A new text that fits the canvas (a counter's next value) goes into the texture it has.
    const RectI used{0, 0, std::min(picture_.width + 1, canvas_->w), std::min(picture_.height + 1, canvas_->h)};
    if (texture_ && canvas_.get() == kept && renderer_.UpdateTexture(*texture_, *canvas_, used)) return texture_.get();
    texture_ = renderer_.CreateTexture(*canvas_);
    return texture_.get();
}

}  // namespace engine
