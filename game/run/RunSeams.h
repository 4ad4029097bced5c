#pragma once

// The parts of the game the run core talks to.
#include "game/run/IEnemyManager.h"
#include "game/run/IGameScreen.h"
#include "game/actors/IRunPlayer.h"
