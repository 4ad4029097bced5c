#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class GameObject;

enum class PointerPhase : uint8_t { Down, Move, Up, Cancel };

// One pointer input as the UI takes it: screen pixels, origin top-left, y down. Pointer 0 is
// the mouse, fingers from 1 on.
struct UiPointerInput {
    PointerPhase phase = PointerPhase::Down;
    int32_t pointerId = 0;
    Vector2 position;
};

// What handlers are told about a pointer. Positions are screen pixels (y down); the world
// ones are UI world space (y up), which RectTransform::WorldToLocal takes.
struct PointerEventData {
    int32_t pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 worldPosition;
    Vector2 worldDelta;

    // The object under the pointer now, and the handlers that took the press and the drag.
    GameObject* hit = nullptr;
    Canvas* hitCanvas = nullptr;
    GameObject* pointerEnter = nullptr;
    GameObject* pointerPress = nullptr;
    GameObject* rawPointerPress = nullptr;
    GameObject* pointerDrag = nullptr;

    bool pressed = false;  // the pointer is down
    bool dragging = false;
    bool eligibleForClick = false;
};

}  // namespace engine
