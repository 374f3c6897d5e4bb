#include "Windows.h"

#include "PendMain.h"
#include "Platform.h"
#include "WindowRegistry.h"

namespace pendrake {

void registerWindows(WindowRegistry& registry, Platform& platform) {
    Platform* p = &platform;
    registry.registerWindow(QStringLiteral("PendMain"), [p] { return new PendMain(*p); });
    registry.setMainWindow(QStringLiteral("PendMain"));
}

} // namespace pendrake
