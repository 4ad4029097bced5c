/*
 * Binds the frame's component types to template names: a type gets its name string, then the
 * fields a template may set, with a member pointer or setter behind them. RegisterFrameComponents
 * is the entry and passes one registry through three groups: root and overlays, widgets,
 * animations. The strings are the keys templates are written against, so changing one must be
 * matched in the templates that use it, while a C++ member can be renamed by changing its pointer
 * here. Members left out, such as run-time state, cannot be set through these bindings.
 */
#include "game/frame/utilities/RegisterFrameComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "game/frame/widgets/EffectManager.h"
#include "game/frame/loading/FadeLoading.h"
#include "game/frame/loading/ImmediatelyLoading.h"
#include "game/frame/widgets/ReactiveTweener.h"
#include "game/frame/screens/ScreenResizers.h"
#include "game/frame/loading/TransparentLoading.h"
#include "game/frame/widgets/UIButtons.h"
#include "game/frame/widgets/UIIndicators.h"
#include "game/frame/widgets/UIMainRoot.h"
#include "game/frame/widgets/UIOnClick.h"
#include "game/frame/widgets/UITweens.h"

namespace zuli {

namespace {

using engine::LoopType;

using engine::kEaseNames;

// Loop names accepted by UITweenSpin and UITweenText. At namespace scope the list's backing array
// lives for the whole program, so handing kLoops over by value leaves no dangling elements.
const std::initializer_list<std::pair<const char*, LoopType>> kLoops = {
    {"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}};

// Adds the five settings that UITweener declares. It is a template because the builder type
// differs for each derived tweener, while the member pointers of the base fit them all. The from
// and to fields stay with the caller, since they are Vector3 for position and scale but float for
// alpha.
template <class T>
void TweenerFields(engine::ComponentTypeBuilder<T>& type) {
    type.Field("duration", &UITweener::duration)
        .Field("delay", &UITweener::delay)
        .Enum("ease", kEaseNames, &UITweener::ease)
        .Field("playOnStart", &UITweener::playOnStart)
        .Field("unscaledTime", &UITweener::unscaledTime);
}

void RegisterRootAndOverlays(engine::ComponentRegistry& r) {
    auto root = r.Register<UIMainRoot>("UIMainRoot");
    // One object slot per layer, under the name UIRootTypeName gives it; UIMainRoot::Awake looks
    // for a child of that same name when the slot is left empty. The setter captures i by value,
    // so it keeps its own index after the loop has moved on.
    for (int i = 0; i < UIMainRoot::kLayerCount; ++i)
        root.Object(UIRootTypeName(static_cast<UIRootType>(i)),
                    [i](UIMainRoot& ui, engine::GameObject* layer) { ui.goUIRoot[static_cast<size_t>(i)] = layer; });
    // bgImage is bound here as an engine::Image component, whereas TransparentLoading binds its
    // own bgImage as an object.
    r.Register<FadeLoading>("FadeLoading").Reference<engine::Image>("bgImage", &FadeLoading::bgImage);
    r.Register<TransparentLoading>("TransparentLoading")
        .Object("overlay", &TransparentLoading::overlay)
        .Object("bgImage", &TransparentLoading::bgImage);
    r.Register<ImmediatelyLoading>("ImmediatelyLoading");
    // The same two settings that the copy constructor carries over; the length and start time are
    // worked out at run time.
    r.Register<EffectManagerManaged>("EffectManagerManaged")
        .Field("ForcedLength", &EffectManagerManaged::ForcedLength)
        .Field("IsLoop", &EffectManagerManaged::IsLoop);
}

void RegisterWidgets(engine::ComponentRegistry& r) {
    r.Register<UIAndroidBackButton>("UIAndroidBackButton");
    r.Register<UIButtonInteractalbe>("UIButtonInteractalbe").Field("_time", &UIButtonInteractalbe::_time);
    r.Register<UIButtonUILoadingDot>("UIButtonUILoadingDot");
    r.Register<StateToggle>("StateToggle").Field("Selected", &StateToggle::Selected);
    r.Register<UILoadingDot>("UILoadingDot").Field("Interval", &UILoadingDot::Interval);
    r.Register<UIDisableUI>("UIDisableUI");
    // Names takes no field of its own, so it refers to the one registered just before it: sound
    // holds a sound name and key a text key. A Field call put in between would be tagged instead.
    r.Register<UIOnClick>("UIOnClick")
        .Enum("action",
              {{"None", UIOnClick::Action::None}, {"PlaySound", UIOnClick::Action::PlaySound},
               {"Back", UIOnClick::Action::Back}, {"MessageBox", UIOnClick::Action::MessageBox}},
              &UIOnClick::action)
        .Field("sound", &UIOnClick::sound)
        .Names(engine::ContentName::SoundName)
        .Object("target", &UIOnClick::target)
        .Field("key", &UIOnClick::key)
        .Names(engine::ContentName::TextKey);

    r.Register<ImageResizer>("ImageResizer")
        .Field("offsetWidth", &ImageResizer::offsetWidth)
        .Field("offsetHeight", &ImageResizer::offsetHeight);
    r.Register<SpriteResizer>("SpriteResizer")
        .Field("offsetWidth", &SpriteResizer::offsetWidth)
        .Field("offsetHeight", &SpriteResizer::offsetHeight);
    r.Register<CanvasResizer>("CanvasResizer");
    r.Register<CanvasAsync>("CanvasAsync");
    r.Register<FixedCameraSize>("FixedCameraSize");
    r.Register<UIScaleHeightRect>("UIScaleHeightRect").Field("_tagetHeight", &UIScaleHeightRect::_tagetHeight);
    r.Register<UI_Reward>("UI_Reward");
}

void RegisterAnimations(engine::ComponentRegistry& r) {
    r.Register<UITweenFadeIn>("UITweenFadeIn")
        .Field("_duration", &UITweenFadeIn::_duration)
        .Enum("_ease", kEaseNames, &UITweenFadeIn::_ease)
        .Field("_startPosY", &UITweenFadeIn::_startPosY)
        .Field("_playOnShow", &UITweenFadeIn::_playOnShow);
    r.Register<UITweenPunchScale>("UITweenPunchScale")
        .Field("_punch", &UITweenPunchScale::_punch)
        .Field("_duration", &UITweenPunchScale::_duration)
        .Field("_vibrato", &UITweenPunchScale::_vibrato)
        .Field("_elasticity", &UITweenPunchScale::_elasticity)
        .Field("_playOnShow", &UITweenPunchScale::_playOnShow);
    r.Register<UITweenObjectScroller>("UITweenObjectScroller")
        .Field("Position", &UITweenObjectScroller::Position)
        .Field("Duration", &UITweenObjectScroller::Duration);
    r.Register<UITweenSpin>("UITweenSpin")
        .Field("Angle", &UITweenSpin::Angle)
        .Field("Duration", &UITweenSpin::Duration)
        .Enum("EaseType", kEaseNames, &UITweenSpin::EaseType)
        .Enum("LoopType", kLoops, &UITweenSpin::LoopType);
    r.Register<UITweenText>("UITweenText")
        .Field("Text", &UITweenText::Text)
        .Field("Duration", &UITweenText::Duration)
        .Enum("LoopType", kLoops, &UITweenText::LoopType);
    r.Register<UITweenFadeOut>("UITweenFadeOut");
    r.Register<ReactiveTweener>("ReactiveTweener").Field("Replay", &ReactiveTweener::Replay);

    // The builder is held in a local so that TweenerFields can add the shared settings before the
    // type's own from and to, seven fields in all.
    auto position = r.Register<UITweenerPosition>("UITweenerPosition");
    TweenerFields(position);
    position.Field("from", &UITweenerPosition::from).Field("to", &UITweenerPosition::to);
    auto scale = r.Register<UITweenerScale>("UITweenerScale");
    TweenerFields(scale);
    scale.Field("from", &UITweenerScale::from).Field("to", &UITweenerScale::to);
    auto alpha = r.Register<UITweenerAlpha>("UITweenerAlpha");
    TweenerFields(alpha);
    alpha.Field("from", &UITweenerAlpha::from).Field("to", &UITweenerAlpha::to);
}

}  // namespace

void RegisterFrameComponents(engine::ComponentRegistry& registry) {
    RegisterRootAndOverlays(registry);
    RegisterWidgets(registry);
    RegisterAnimations(registry);
}

}  // namespace zuli
