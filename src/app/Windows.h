#pragma once

namespace pendrake {

struct Platform;
class WindowRegistry;

// Registers every window this build has, the launcher PendMain as the main one.
void registerWindows(WindowRegistry& registry, Platform& platform);

} // namespace pendrake
