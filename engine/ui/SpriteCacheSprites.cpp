/*
 * Answers the UI's sprite requests from the sprite cache and wraps each texture in a UiSprite.
 * Handles are the cache's own ids, apart from the value for no sprite. Both getters return a
 * pointer to the same member, so a later successful call overwrites the earlier result.
 */
#include "engine/ui/SpriteCacheSprites.h"

#include "engine/render/SpriteCache.h"

namespace engine {

UiSpriteHandle SpriteCacheSprites::Find(std::string_view path) {
    const SpriteId id = cache_.Find(path);
    return id == kNoSprite ? kNoUiSprite : id;
}

const UiSprite* SpriteCacheSprites::Get(UiSpriteHandle id, int pixelHeight) {
    if (id == kNoUiSprite) return nullptr;
    // A height of 0 or less is requested as 1.
    return Current(id, cache_.Get(id, pixelHeight > 0 ? pixelHeight : 1));
}

const UiSprite* SpriteCacheSprites::GetSized(UiSpriteHandle id, const SizedLook& look) {
    if (id == kNoUiSprite) return nullptr;
    // A sprite's design units are its art's pixels, so the borders carry over as they are.
    return Current(id, cache_.GetSized(id, look));
}

void SpriteCacheSprites::Prepare(UiSpriteHandle id, int pixelHeight) {
    if (id != kNoUiSprite) cache_.Prepare(id, pixelHeight > 0 ? pixelHeight : 1);
}

void SpriteCacheSprites::PrepareSized(UiSpriteHandle id, const SizedLook& look) {
    if (id != kNoUiSprite) cache_.PrepareSized(id, look);
}

const UiSprite* SpriteCacheSprites::Current(UiSpriteHandle id, const Texture* texture) {
    if (!texture) return nullptr;
    const std::optional<PixelSize> native = cache_.NativeSize(id);
    current_ = UiSprite{};
    current_.texture = texture;
    // Art of 64 by 64 drawn 128 high still reports 64 by 64; the texture's size is used only when
    // the native size is unknown.
    current_.size = native ? Vector2{static_cast<float>(native->width), static_cast<float>(native->height)}
                           : Vector2{static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return &current_;
}

}  // namespace engine
