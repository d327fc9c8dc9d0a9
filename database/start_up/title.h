#pragma once

#include "platform/screen/window.h"

namespace tunebook {

// The title screen, but for the items of its menu.
void draw_title(Window& window);

}  // namespace tunebook
