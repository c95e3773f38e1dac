#pragma once
#include <string>

#include "platform/Math.h"

namespace app {

// Reads what GL drew into the current framebuffer (size in pixels) and writes it as an RGB
// PNG, top row first. Returns false with a message in error when the file cannot be written.
bool writeScreenshot(const std::string& file, platform::Vec2 size, std::string& error);

}  // namespace app
