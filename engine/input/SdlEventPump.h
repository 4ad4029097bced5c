#pragma once

namespace engine {

class Device;
class InputSystem;

// Takes every waiting SDL event: input goes to the input system, a quit request (the window
// closed, the system asking) to the device, a new window size to the input's finger scale,
// and going to the background releases whatever was held. Returns the number of events taken.
int PumpSdlEvents(InputSystem& input, Device& device);

}  // namespace engine
