#pragma once

#include "engine/ui/UiSprite.h"

namespace engine {

class SpriteCache;

// The render side's sprite cache as the UI's sprite source: a sprite's design size is the
// art's own size, its texture the cache's picture at the size it is drawn.
class SpriteCacheSprites : public UiSpriteSource {
public:
    explicit SpriteCacheSprites(SpriteCache& cache) : cache_(cache) {}

    UiSpriteHandle Find(std::string_view path) override;
    const UiSprite* Get(UiSpriteHandle handle, int pixelHeight) override;
    const UiSprite* GetSized(UiSpriteHandle handle, const SizedLook& look) override;
    void Prepare(UiSpriteHandle handle, int pixelHeight) override;
    void PrepareSized(UiSpriteHandle handle, const SizedLook& look) override;

private:
    const UiSprite* Current(UiSpriteHandle id, const Texture* texture);

    SpriteCache& cache_;
    UiSprite current_;
};

}  // namespace engine
