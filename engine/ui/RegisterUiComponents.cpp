/*
 * Ties the field names that templates write to the setters of the UI components.
 * RegisterUiComponents registers each component type with the registry under its name and chains
 * that type's fields onto the builder it gets back. Fields shared by several types come from
 * helper templates, which take a builder by reference and return the same one, so a caller can go
 * on chaining its own fields. Checked fields test a value before touching the component and return
 * a message, or an empty string once the value is set. Where one setter takes two values, each
 * field reads the other value back from the component first.
 */
#include "engine/ui/RegisterUiComponents.h"

#include <cstdlib>
#include <string>

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/ListLayoutGroup.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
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

// Up to four numbers separated by spaces or commas; -1 when the text holds anything else.
int ParseNumbers(const std::string& text, float out[4]) {
    // Returns how many numbers were written to out, so empty text gives 0 and callers must test
    // the count they need. Slots past the count keep what the caller put there, and after -1 some
    // slots may already be overwritten.
    int n = 0;
    const char* p = text.c_str();
    while (*p) {
        // Runs of separators count as one, so "4, 8" and "4 8" both give two numbers.
        if (*p == ' ' || *p == ',') {
            ++p;
            continue;
        }
        char* end = nullptr;
        const float v = std::strtof(p, &end);
        // strtof leaves end at p when no number starts there, as at the "px" of "4px". The n == 4
        // test comes before the store, so a fifth number is refused instead of being written past
        // the end of out.
        if (end == p || n == 4) return -1;
        out[n++] = v;
        p = end;
    }
    return n;
}

template <class T>
ComponentTypeBuilder<T>& GraphicFields(ComponentTypeBuilder<T>& type) {
    // The setters belong to Graphic, so T has to derive from it. The builder is returned for
    // further chaining.
    return type.Field("color", &Graphic::SetColor).Field("raycastTarget", &Graphic::SetRaycastTarget);
}

// The colours of a control's states, one field each as templates write them.
template <class T>
ComponentTypeBuilder<T>& SelectableFields(ComponentTypeBuilder<T>& type) {
    // Makes a setter for one tint. Selectable only takes a whole ColorBlock, so the setter copies
    // the current block, changes the one member and stores it back, which keeps tints set by
    // earlier fields. The member pointer is captured by value because the setter outlives this
    // call.
    auto colour = [](Color ColorBlock::*member) {
        return [member](T& s, Color c) {
            ColorBlock block = s.colors();
            block.*member = c;
            s.SetColors(block);
        };
    };
    return type.Field("interactable", &Selectable::SetInteractable)
        .template Reference<Graphic>("targetGraphic", [](T& s, Graphic* g) { s.SetTargetGraphic(g); })
        .Enum("transition", {{"None", SelectableTransition::None}, {"ColorTint", SelectableTransition::ColorTint}},
              &Selectable::SetTransition)
        .template Field<Color>("normalColor", colour(&ColorBlock::normalColor))
        .template Field<Color>("highlightedColor", colour(&ColorBlock::highlightedColor))
        .template Field<Color>("pressedColor", colour(&ColorBlock::pressedColor))
        .template Field<Color>("disabledColor", colour(&ColorBlock::disabledColor))
        .template Field<float>("colorMultiplier", [](T& s, float m) {
            // Same copy, change and store as the tints, so the colours already set survive.
            ColorBlock block = s.colors();
            block.colorMultiplier = m;
            s.SetColors(block);
        })
        .template Field<float>("fadeDuration", [](T& s, float d) {
            ColorBlock block = s.colors();
            // A negative duration becomes 0 here because SetColors stores the block as it is
            // given.
            block.fadeDuration = d < 0 ? 0 : d;
            s.SetColors(block);
        });
}

// Shared by the childAlignment of layout groups and the alignment of Text, so both accept the same
// nine names. At namespace scope the array behind the list lives as long as the program.
const std::initializer_list<std::pair<const char*, TextAnchor>> kAnchors = {
    {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};

template <class T>
ComponentTypeBuilder<T>& LayoutFields(ComponentTypeBuilder<T>& type) {
    return type
        .template CheckedField<std::string>("padding",
                                            [](T& g, const std::string& text) -> std::string {
                                                // "left right top bottom", or one number for all.
                                                float v[4] = {0, 0, 0, 0};
                                                const int n = ParseNumbers(text, v);
                                                // A single number is spread to all sides: "8" gives
                                                // n = 1 and then 8, 8, 8, 8. "8 4" gives n = 2 and
                                                // is refused below, as are empty text (0) and
                                                // unreadable text (-1).
                                                if (n == 1) v[1] = v[2] = v[3] = v[0];
                                                if (n != 1 && n != 4) return "expected \"left right top bottom\" or one number";
                                                g.SetPadding({v[0], v[1], v[2], v[3]});
                                                return "";
                                            })
        .Enum("childAlignment", kAnchors, &LayoutGroup::SetChildAlignment);
}

template <class T>
ComponentTypeBuilder<T>& ListFields(ComponentTypeBuilder<T>& type) {
    // LayoutFields runs first and hands back the same builder, so padding and childAlignment come
    // along with the two fields added here.
    return LayoutFields(type)
        .Field("spacing", &ListLayoutGroup::SetSpacing)
        .Field("controlChildSize", &ListLayoutGroup::SetControlChildSize);
}

}  // namespace

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::SetAnchorMin)
        .Field("anchorMax", &RectTransform::SetAnchorMax)
        .Field("pivot", &RectTransform::SetPivot)
        .Field("sizeDelta", &RectTransform::SetSizeDelta)
        .Field("anchoredPosition", &RectTransform::SetAnchoredPosition);

    registry.Register<Canvas>("Canvas")
        .Field("sortOrder", &Canvas::SetSortOrder)
        .Field("overrideSorting", &Canvas::SetOverrideSorting)
        .Field("referenceResolution", &Canvas::SetReferenceResolution)
        .Field("matchWidthOrHeight", &Canvas::SetMatchWidthOrHeight);

    registry.Register<CanvasScaler>("CanvasScaler")
        .CheckedField<Vector2>("referenceResolution",
                               [](CanvasScaler& s, Vector2 r) -> std::string {
                                   // Either side at 0 or below refuses the whole value, so 1920 by
                                   // 0 leaves the scaler's resolution as it was.
                                   if (r.x <= 0 || r.y <= 0) return "expected a width and height above 0";
                                   s.SetReferenceResolution(r);
                                   return "";
                               })
        .Field("matchWidthOrHeight", &CanvasScaler::SetMatchWidthOrHeight);

    registry.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::SetInteractable)
        .Field("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups);

    // The builder is held in a named local because GraphicFields takes a non-const reference. The
    // chain below continues on the reference it returns.
    auto image = registry.Register<Image>("Image");
    GraphicFields(image)
        .Field<std::string>("sprite", [](Image& i, std::string path) { i.SetSpritePath(path); })
        .Names(ContentName::SpritePath)
        .Enum("type", {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}},
              &Image::SetType)
        .Enum("fillMethod",
              {{"Horizontal", ImageFillMethod::Horizontal},
               {"Vertical", ImageFillMethod::Vertical},
               {"Radial90", ImageFillMethod::Radial90},
               {"Radial180", ImageFillMethod::Radial180},
               {"Radial360", ImageFillMethod::Radial360}},
              &Image::SetFillMethod)
        .CheckedField<int>("fillOrigin",
                           [](Image& i, int o) -> std::string {
                               // Out of range is reported rather than clamped, and the image keeps
                               // its earlier origin.
                               if (o < 0 || o > 3) return "expected 0 to 3";
                               i.SetFillOrigin(o);
                               return "";
                           })
        .Field("fillAmount", &Image::SetFillAmount)
        .Field("fillClockwise", &Image::SetFillClockwise)
        .Field("fillCenter", &Image::SetFillCenter)
        .Field("preserveAspect", &Image::SetPreserveAspect)
        // Nine-slice borders in design units: "left bottom right top", or one number for all.
        .CheckedField<std::string>("border", [](Image& i, const std::string& text) -> std::string {
            float v[4] = {0, 0, 0, 0};
            const int n = ParseNumbers(text, v);
            // "12" becomes 12 on every side. With four numbers the order differs from a layout
            // group's padding: "1 2 3 4" here means left 1, bottom 2, right 3, top 4, while
            // padding reads it as left 1, right 2, top 3, bottom 4.
            if (n == 1) v[1] = v[2] = v[3] = v[0];
            if (n != 1 && n != 4) return "expected \"left bottom right top\" or one number";
            // Runs after the spreading, so a lone "-1" is caught as well. SetBorder is reached
            // only when all four have passed.
            for (float b : v)
                if (b < 0) return "expected borders of 0 or more";
            i.SetBorder(v[0], v[1], v[2], v[3]);
            return "";
        });

    auto overlay = registry.Register<HoleOverlay>("HoleOverlay");
    GraphicFields(overlay);

    auto raw = registry.Register<RawImage>("RawImage");
    GraphicFields(raw);

    // Text turns raycastTarget off in its constructor, so a label takes part in raycasts only if
    // its template sets that field. The outline and bestFit pairs each share one setter with a
    // default second argument. Passing the current partner value keeps that default from
    // overwriting it: outline 2 followed by a red outlineColor calls SetOutline(2, black) and then
    // SetOutline(2, red), and the reverse order ends the same.
    auto text = registry.Register<Text>("Text");
    GraphicFields(text)
        .Field<std::string>("text", [](Text& t, const std::string& s) { t.SetText(s); })
        .Field("fontSize", &Text::SetFontSize)
        .Enum("alignment", kAnchors, &Text::SetAlignment)
        .Field("richText", &Text::SetRichText)
        .Field("wrap", &Text::SetWrap)
        .Field("lineSpacing", &Text::SetLineSpacing)
        .Field<int>("outline", [](Text& t, int w) { t.SetOutline(w, t.outlineColor()); })
        .Field<Color>("outlineColor", [](Text& t, Color c) { t.SetOutline(t.outline(), c); })
        .Field<bool>("bestFit", [](Text& t, bool on) { t.SetBestFit(on, t.bestFitMinSize()); })
        .Field<int>("bestFitMinSize", [](Text& t, int n) { t.SetBestFit(t.bestFit(), n); });

    registry.Register<RectMask>("RectMask");

    auto button = registry.Register<Button>("Button");
    SelectableFields(button);

    // isOn goes through the setter that does not notify, so filling in a template does not fire
    // onValueChanged.
    auto toggle = registry.Register<Toggle>("Toggle");
    SelectableFields(toggle)
        .Field<bool>("isOn", [](Toggle& t, bool on) { t.SetIsOnWithoutNotify(on); })
        .Reference<Graphic>("graphic", [](Toggle& t, Graphic* g) { t.SetGraphic(g); })
        .Reference<ToggleGroup>("group", [](Toggle& t, ToggleGroup* g) { t.SetGroup(g); });

    registry.Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::SetAllowSwitchOff);

    // The numeric fields need no check here because their setters limit them: an elasticity of -1
    // is stored as 0, and a decelerationRate of 1.5 as 1.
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

    auto vertical = registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ListFields(vertical);
    auto horizontal = registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ListFields(horizontal);
    auto grid = registry.Register<GridLayoutGroup>("GridLayoutGroup");
    // Uses LayoutFields rather than ListFields, since the grid has its own SetSpacing and takes a
    // cellSize instead of controlChildSize.
    LayoutFields(grid)
        .Field("cellSize", &GridLayoutGroup::SetCellSize)
        .Field("spacing", &GridLayoutGroup::SetSpacing)
        .Enum("startAxis", {{"Horizontal", GridLayoutGroup::Axis::Horizontal}, {"Vertical", GridLayoutGroup::Axis::Vertical}},
              &GridLayoutGroup::SetStartAxis)
        .Enum("constraint",
              {{"Flexible", GridLayoutGroup::Constraint::Flexible},
               {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
               {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}},
              &GridLayoutGroup::SetConstraint)
        .CheckedField<int>("constraintCount", [](GridLayoutGroup& g, int n) -> std::string {
            // Checked whatever the constraint is, so even a Flexible grid refuses a count of 0.
            if (n < 1) return "expected at least 1";
            g.SetConstraintCount(n);
            return "";
        });
    // One list serves both axes. Its array is only guaranteed to last as long as this local, so
    // Enum must not hold on to it after the function returns.
    const std::initializer_list<std::pair<const char*, ContentSizeFitter::Fit>> fits = {
        {"Unconstrained", ContentSizeFitter::Fit::Unconstrained}, {"PreferredSize", ContentSizeFitter::Fit::PreferredSize}};
    registry.Register<ContentSizeFitter>("ContentSizeFitter")
        .Enum("horizontalFit", fits, &ContentSizeFitter::SetHorizontalFit)
        .Enum("verticalFit", fits, &ContentSizeFitter::SetVerticalFit);

    registry.Register<EventSystem>("EventSystem").Field("dragThreshold", &EventSystem::SetDragThreshold);
}

}  // namespace engine
