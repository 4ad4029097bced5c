/*
 * Registers AudioSource under the name templates use and binds its fields; "group" takes exactly
 * one of the three listed texts, and the parser answers any other with that list.
 */
#include "engine/audio/AudioSource.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/registry/RegisterComponents.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Enum("group", {{"Music", AudioGroup::Music}, {"Effect", AudioGroup::Effect}, {"Voice", AudioGroup::Voice}},
              &AudioSource::group)
        .Field("volume", &AudioSource::SetVolume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("pitch", &AudioSource::pitch);
}

}  // namespace engine
