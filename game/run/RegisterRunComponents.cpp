#include "game/run/RegisterRunComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/DistanceSystem.h"
#include "game/run/FeverSystem.h"

namespace zuli {

void RegisterRunComponents(engine::ComponentRegistry& r) {
    r.Register<DistanceSystem>("DistanceSystem")
        .Reference<engine::Text>("TimeText", &DistanceSystem::TimeText)
        .Reference<engine::Image>("FeverBar", &DistanceSystem::FeverBar)
        .Object("LightObj", &DistanceSystem::LightObj)
        .Object("EndObj", &DistanceSystem::EndObj);
    r.Register<FeverSystem>("FeverSystem")
        .Reference<engine::Image>("FeverImg", &FeverSystem::FeverImg)
        .Object("FeverOn", &FeverSystem::FeverOn)
        .Object("FeverOff", &FeverSystem::FeverOff)
        .Reference<engine::Text>("FeverRateText", &FeverSystem::FeverRateText)
        .Object("FeverArrowObj", &FeverSystem::FeverArrowObj)
        .Object("FeverText", &FeverSystem::FeverText)
        .Reference<engine::Button>("FeverButton", &FeverSystem::FeverButton);
}

}  // namespace zuli
