#pragma once

#include "app/GameLoop.h"

namespace zuli::app {

// Steps frames without drawing them (a picture may lie minutes into a run, and the software
// renderer takes its time); the picture draws its own frame when it is written.
class Undrawn {
public:
    explicit Undrawn(GameLoop& loop) : loop_(loop), was_(loop.drawing()) { loop_.SetDrawing(false); }
    ~Undrawn() { loop_.SetDrawing(was_); }
    Undrawn(const Undrawn&) = delete;
    Undrawn& operator=(const Undrawn&) = delete;

private:
    GameLoop& loop_;
    bool was_;
};

}  // namespace zuli::app
