/*
 * Registers the interface's component types under their template names, with fields bound to
 * setters. Fields shared by several types come from two helpers: GraphicFields for those that draw
 * and SelectableFields for those the user can press. Each helper takes a named builder by
 * reference and returns it, so the type's own fields can follow in the same chain. The colours of
 * a selectable live together in one ColorBlock, so their fields read the block, change one member
 * and set it back.
 */
#include "engine/template/ComponentRegistry.h"
#include "engine/template/registry/RegisterComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

namespace {

// Used by Image, RawImage and Text, which all take the setters of Graphic; a field added here
// appears on all three.
template <class T>
ComponentTypeBuilder<T>& GraphicFields(ComponentTypeBuilder<T>& type) {
    return type.Field("color", &Graphic::SetColor).Field("raycastTarget", &Graphic::SetRaycastTarget);
}

// The pointer which picks the ColorBlock member to change. Starting from the current block keeps
// the others: a template that gives only "pressedColor" leaves normalColor and the rest as they
// were, and several colour fields add up in whatever order they are written.
template <class T>
void SetColorOfBlock(T& s, Color ColorBlock::*which, Color c) {
    ColorBlock block = s.colors();
    block.*which = c;
    s.SetColors(block);
}

// Used by Button and Toggle. The template keyword before Reference and Field is needed because the
// builder's type depends on T; without it the < would be read as less-than.
template <class T>
ComponentTypeBuilder<T>& SelectableFields(ComponentTypeBuilder<T>& type) {
    return type.Field("interactable", &Selectable::SetInteractable)
        .template Reference<Graphic>("targetGraphic", [](T& s, Graphic* g) { s.SetTargetGraphic(g); })
        .Enum("transition", {{"None", SelectableTransition::None}, {"ColorTint", SelectableTransition::ColorTint}},
              &Selectable::SetTransition)
        .template Field<Color>("normalColor", [](T& s, Color c) { SetColorOfBlock(s, &ColorBlock::normalColor, c); })
        .template Field<Color>("highlightedColor",
                               [](T& s, Color c) { SetColorOfBlock(s, &ColorBlock::highlightedColor, c); })
        .template Field<Color>("pressedColor", [](T& s, Color c) { SetColorOfBlock(s, &ColorBlock::pressedColor, c); })
        .template Field<Color>("disabledColor",
                               [](T& s, Color c) { SetColorOfBlock(s, &ColorBlock::disabledColor, c); })
        .template Field<float>("fadeDuration", [](T& s, float v) {
            // The same copy, change and set as in SetColorOfBlock, written out because
            // fadeDuration is a float and that helper takes a pointer to a Color member.
            ColorBlock block = s.colors();
            block.fadeDuration = v;
            s.SetColors(block);
        });
}

}  // namespace

void RegisterUiComponents(ComponentRegistry& registry) {
    // Anchors before the anchored position, as the position is measured from them.
    registry.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::SetAnchorMin)
        .Field("anchorMax", &RectTransform::SetAnchorMax)
        .Field("pivot", &RectTransform::SetPivot)
        .Field("sizeDelta", &RectTransform::SetSizeDelta)
        .Field("anchoredPosition", &RectTransform::SetAnchoredPosition);

    // Neither the registration nor the parser ties the fill fields to "type", so a template may
    // give fillAmount for a Simple image without an error from them.
    auto image = registry.Register<Image>("Image");
    GraphicFields(image)
        .Field("sprite", &Image::SetSpritePath)
        .Enum("type", {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}},
              &Image::SetType)
        .Enum("fillMethod",
              {{"Horizontal", ImageFillMethod::Horizontal},
               {"Vertical", ImageFillMethod::Vertical},
               {"Radial90", ImageFillMethod::Radial90},
               {"Radial180", ImageFillMethod::Radial180},
               {"Radial360", ImageFillMethod::Radial360}},
              &Image::SetFillMethod)
        .Field("fillOrigin", &Image::SetFillOrigin)
        .Field("fillAmount", &Image::SetFillAmount)
        .Field("fillClockwise", &Image::SetFillClockwise)
        .Field("preserveAspect", &Image::SetPreserveAspect)
        .Field("fillCenter", &Image::SetFillCenter);

    auto raw = registry.Register<RawImage>("RawImage");
    GraphicFields(raw);

    auto text = registry.Register<Text>("Text");
    GraphicFields(text)
        .Field<std::string>("text", [](Text& t, const std::string& v) { t.SetText(v); })
        .Field("fontSize", &Text::SetFontSize)
        .Enum("alignment",
              {{"UpperLeft", TextAnchor::UpperLeft},
               {"UpperCenter", TextAnchor::UpperCenter},
               {"UpperRight", TextAnchor::UpperRight},
               {"MiddleLeft", TextAnchor::MiddleLeft},
               {"MiddleCenter", TextAnchor::MiddleCenter},
               {"MiddleRight", TextAnchor::MiddleRight},
               {"LowerLeft", TextAnchor::LowerLeft},
               {"LowerCenter", TextAnchor::LowerCenter},
               {"LowerRight", TextAnchor::LowerRight}},
              &Text::SetAlignment)
        .Field("richText", &Text::SetRichText)
        .Field("wrap", &Text::SetWrap);

    auto button = registry.Register<Button>("Button");
    SelectableFields(button);

    // A reference is written as a path, and the setter gets a pointer to the component. isOn uses
    // SetIsOnWithoutNotify, as a notifying setter could run change handlers while the objects are
    // still being built.
    auto toggle = registry.Register<Toggle>("Toggle");
    SelectableFields(toggle)
        .Field<bool>("isOn", [](Toggle& t, bool on) { t.SetIsOnWithoutNotify(on); })
        .Reference<Graphic>("graphic", [](Toggle& t, Graphic* g) { t.SetGraphic(g); })
        .Reference<ToggleGroup>("group", [](Toggle& t, ToggleGroup* g) { t.SetGroup(g); });

    registry.Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::SetAllowSwitchOff);

    registry.Register<ScrollRect>("ScrollRect")
        .Reference<RectTransform>("content", [](ScrollRect& s, RectTransform* r) { s.SetContent(r); })
        .Reference<RectTransform>("viewport", [](ScrollRect& s, RectTransform* r) { s.SetViewport(r); })
        .Field("horizontal", &ScrollRect::SetHorizontal)
        .Field("vertical", &ScrollRect::SetVertical)
        .Enum("movementType",
              {{"Unrestricted", ScrollMovement::Unrestricted},
               {"Elastic", ScrollMovement::Elastic},
               {"Clamped", ScrollMovement::Clamped}},
              &ScrollRect::SetMovementType)
        .Field("elasticity", &ScrollRect::SetElasticity)
        .Field("inertia", &ScrollRect::SetInertia)
        .Field("decelerationRate", &ScrollRect::SetDecelerationRate);

    registry.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::SetInteractable)
        .Field("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups);

    // Canvas and CanvasScaler both have referenceResolution and matchWidthOrHeight. Field names
    // are looked up within a type, so the two do not clash.
    registry.Register<Canvas>("Canvas")
        .Field("sortOrder", &Canvas::SetSortOrder)
        .Field("referenceResolution", &Canvas::SetReferenceResolution)
        .Field("matchWidthOrHeight", &Canvas::SetMatchWidthOrHeight);

    registry.Register<CanvasScaler>("CanvasScaler")
        .Field("referenceResolution", &CanvasScaler::SetReferenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::SetMatchWidthOrHeight);

    // Registered without fields: the name alone lets templates add it, and a field written for it
    // is refused as unknown.
    registry.Register<RectMask>("RectMask");
}

}  // namespace engine
