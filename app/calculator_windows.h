#pragma once

namespace vk {

class Launcher;

// Registers every calculator window with the launcher, keyed by its window
// class name, so that the launch and method buttons can open it.
void registerCalculatorWindows(Launcher& launcher);

}  // namespace vk
