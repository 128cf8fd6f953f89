#pragma once

// Nearly every source of the game is a component.

#include "engine/Precompiled.h"
#include "engine/scene/Component.h"
