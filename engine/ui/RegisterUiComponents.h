#pragma once

namespace engine {

class ComponentRegistry;

// The UI's components under the names templates use: RectTransform, Canvas, CanvasScaler,
// CanvasGroup, Image, RawImage, HoleOverlay, Text, RectMask, Button, Toggle, ToggleGroup, ScrollRect, the
// layout groups (VerticalLayoutGroup, HorizontalLayoutGroup, GridLayoutGroup),
// ContentSizeFitter and EventSystem.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
