#include "engine/physics/PhysicsWorld.h"

namespace engine {

void PhysicsWorld::Step(float) { (void)engine_; }

}  // namespace engine
