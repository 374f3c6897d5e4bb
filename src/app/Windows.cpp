#include "Windows.h"

#include "Alarm.h"
#include "Book.h"
#include "Envelope.h"
#include "NotePad.h"
#include "PendMain.h"
#include "PendRecs.h"
#include "PhoneLog.h"
#include "Phonelst.h"
#include "Platform.h"
#include "WindowRegistry.h"

namespace pendrake {

namespace {

template <typename W>
void add(WindowRegistry& r, Platform& p, const char* name, bool modal = false) {
    Platform* platform = &p;
    r.registerWindow(
        QString::fromLatin1(name), [platform] { return new W(*platform); }, modal);
}

} // namespace

void registerWindows(WindowRegistry& registry, Platform& platform) {
    add<PendMain>(registry, platform, "PendMain");
    add<Book>(registry, platform, "Book");
    add<PendRecs>(registry, platform, "PendRecs");
    add<Envelope>(registry, platform, "Envelope", true);
    add<Phonelst>(registry, platform, "Phonelst");
    add<PhoneLog>(registry, platform, "PhoneLog");
    add<Alarm>(registry, platform, "Alarm", true);
    add<NotePad>(registry, platform, "NotePad");
    registry.setMainWindow(QStringLiteral("PendMain"));
}

} // namespace pendrake
