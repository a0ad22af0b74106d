#pragma once

// Screen space, everywhere in the engine: pixels, origin at the bottom-left corner of the screen, y up
// (the cameras' screen points and the pointer positions use the same space). Rectangles in it are
// engine::Rect.
#include "engine/Rect.h"
