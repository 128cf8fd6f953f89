#pragma once

#include "app/Precompiled.h"
#include "support/Precompiled.h"
