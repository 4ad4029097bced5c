/*
 * Holds one flag for the whole program, off until Set first turns it on.
 */
#include "game/online/RequestHold.h"

namespace zuli {

namespace {

bool& TheHold() {
    static bool held = false;
    return held;
}

}  // namespace

void RequestHold::Set(bool held) { TheHold() = held; }

bool RequestHold::Held() { return TheHold(); }

}  // namespace zuli
