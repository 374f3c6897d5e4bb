// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopNotifier.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QVariantMap>
#include <QtGlobal>

#include <utility>

namespace pendrake {

namespace {

// Shows desktop notifications over D-Bus and turns an answer to one into clicked() with the
// caller's tag. A posted notification passes from waiting_ (capabilities unknown) to sending_
// (reply outstanding) to shown_, where it is filed under the server's id. The caller holds a
// handle of this class's own, valid before that id exists, and withdraw() looks for it in all
// three places. The server's signals carry its id, so they are matched against shown_. reach() has
// to succeed before a call goes out, as it opens the bus and subscribes to the signals.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString& kInterface = kService;

QDBusMessage callOf(const QString& method) {
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

} // namespace

DesktopNotifier::DesktopNotifier(const QString& busAddress, QObject* parent)
    : QObject(parent), busAddress_(busAddress) {}

// The watcher goes first because it uses the connection; left to QObject's clean-up of children,
// it would outlive the disconnect. The shared session bus is not disconnected.
DesktopNotifier::~DesktopNotifier() {
    delete watcher_;
    if (connected_) QDBusConnection::disconnectFromBus(connectionName_);
}

// With an address this looks the connection up by name, so reach() must have opened it.
QDBusConnection DesktopNotifier::bus() const {
    return busAddress_.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(connectionName_);
}

bool DesktopNotifier::reach() {
    // The bus is reached only when there is something to show, so start-up never waits for it.
    if (!busAddress_.isEmpty() && !connected_) {
        // The object's address in hexadecimal keeps two notifiers in one process on separate
        // connections: one at 0x5a10 uses "pendrake-notifier-5a10".
        connectionName_ =
            QStringLiteral("pendrake-notifier-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
        QDBusConnection::connectToBus(busAddress_, connectionName_);
        connected_ = true;
    }
    QDBusConnection b = bus();
    if (!b.isConnected()) {
        failed(QStringLiteral("no session bus"));
        return false;
    }
    // Subscribing again at a later call would run the slots twice for one signal.
    if (!listening_) {
        listening_ = true;
        // From whichever connection serves the name: looking its owner up would wait.
        b.connect(QString(), kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(actionInvoked(uint, QString)));
        b.connect(QString(), kPath, kInterface, QStringLiteral("ActivationToken"), this,
                  SLOT(activationToken(uint, QString)));
        b.connect(QString(), kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                  SLOT(notificationClosed(uint, uint)));
        watcher_ = new QDBusServiceWatcher(kService, b, QDBusServiceWatcher::WatchForOwnerChange);
        connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
                &DesktopNotifier::serverChanged);
    }
    return true;
}

void DesktopNotifier::notify(const QString& title, const QString& body) {
    if (!reach()) return;
    QDBusMessage call = callOf(QStringLiteral("Notify"));
    // Servers may read the body as markup: its texts are escaped so they show as written.
    call << QStringLiteral("Pendrake") << 0u << QStringLiteral("pendrake") << title
         << body.toHtmlEscaped() << QStringList() << QVariantMap() << -1;
    // No reply is awaited: a missing or slow server must not hold the window up.
    bus().send(call);
}

// Handles count up from 1, which leaves 0 free to mean "nothing posted" in withdraw(). The caller
// gets a handle even without a bus; withdrawing it then finds nothing.
quint32 DesktopNotifier::post(const QString& title, const QString& body, const QVariant& tag) {
    Posted p;
    p.handle = ++lastHandle_;
    p.title = title;
    p.body = body;
    p.tag = tag;
    if (!reach()) return p.handle;
    if (capabilities_) {
        send(p);
    } else {
        waiting_ << p;
        askCapabilities();
    }
    return p.handle;
}

// One question serves a burst: three posts before the answer make one call and three entries in
// waiting_. A silent server ends in a time-out error, which also runs the handler, so the queue is
// still sent.
void DesktopNotifier::askCapabilities() {
    if (asking_) return;
    asking_ = true;
    auto* w = new QDBusPendingCallWatcher(
        bus().asyncCall(callOf(QStringLiteral("GetCapabilities")), kCallTimeoutMs), this);
    connect(w, &QDBusPendingCallWatcher::finished, this, [this, w] {
        w->deleteLater();
        asking_ = false;
        const QDBusPendingReply<QStringList> reply = *w;
        if (reply.isError()) failed(reply.error().message());
        // A server that cannot say gets plain text and the default action alone.
        capabilities_ = reply.isError() ? QStringList() : reply.value();
        for (const Posted& p : std::exchange(waiting_, {}))
            if (!p.withdrawn) send(p);
    });
}

// Needs capabilities_ to hold a value, if only an empty list.
void DesktopNotifier::send(const Posted& p) {
    const bool markup = capabilities_->contains(QStringLiteral("body-markup"));
    const QString show = QCoreApplication::translate("pendrake::DesktopNotifier", "Show Memo");
    QStringList actions{QStringLiteral("default"), show};
    if (capabilities_->contains(QStringLiteral("actions")))
        actions << QStringLiteral("show") << show;
    const QVariantMap hints{{QStringLiteral("desktop-entry"), kDesktopEntry},
                            {QStringLiteral("urgency"), QVariant::fromValue(uchar(2))},
                            {QStringLiteral("category"), QStringLiteral("x-pendrake.alarm")},
                            {QStringLiteral("sound-name"), QStringLiteral("alarm-clock-elapsed")}};
    QDBusMessage call = callOf(QStringLiteral("Notify"));
    // Critical, and no time-out of its own: it stays until the person answers it.
    call << QStringLiteral("Pendrake") << 0u << QStringLiteral("pendrake") << p.title
         << (markup ? p.body.toHtmlEscaped() : p.body) << actions << hints << 0;
    // Listed before the call leaves, so that a withdraw() before the reply can mark it.
    sending_ << p;
    const quint32 handle = p.handle;
    auto* w = new QDBusPendingCallWatcher(bus().asyncCall(call, kCallTimeoutMs), this);
    connect(w, &QDBusPendingCallWatcher::finished, this, [this, w, handle] {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        Posted sent;
        // Found by handle, not by position: replies to other notifications may have shortened the
        // list meanwhile.
        for (qsizetype i = 0; i < sending_.size(); ++i)
            if (sending_[i].handle == handle) sent = sending_.takeAt(i);
        if (reply.isError()) {
            failed(reply.error().message());
            return;
        }
        // Withdrawn on its way: the id needed to close it is known only from this reply.
        if (sent.withdrawn)
            close(reply.value());
        else
            shown_.insert(reply.value(), sent);
    });
}

// An entry still waiting or being sent is only marked, since it has no server id yet; the reply
// handlers act on the mark. One that is shown is forgotten first and then closed, so the server's
// closing signal finds nothing left to do.
void DesktopNotifier::withdraw(quint32 posted) {
    if (posted == 0) return;
    for (QList<Posted>* list : {&waiting_, &sending_})
        for (Posted& p : *list)
            if (p.handle == posted) p.withdrawn = true;
    for (auto it = shown_.begin(); it != shown_.end(); ++it)
        if (it->handle == posted) {
            const uint id = it.key();
            shown_.erase(it);
            tokens_.remove(id);
            close(id);
            return;
        }
}

void DesktopNotifier::close(uint id) {
    QDBusMessage call = callOf(QStringLiteral("CloseNotification"));
    call << id;
    bus().asyncCall(call, kCallTimeoutMs);
}

// The signal is matched by id because notifications of other programs can be announced here too.
void DesktopNotifier::actionInvoked(uint id, const QString& action) {
    const auto it = shown_.constFind(id);
    if (it == shown_.constEnd()) return; // not ours, or gone
    if (action != QLatin1String("default") && action != QLatin1String("show")) return;
    // Qt hands the token to the compositor with the next activateWindow().
    const QString token = tokens_.take(id);
    if (!token.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    clicked(it->tag);
}

// Kept until the action that follows takes it; tokens for unknown ids are dropped.
void DesktopNotifier::activationToken(uint id, const QString& token) {
    if (shown_.contains(id)) tokens_.insert(id, token);
}

void DesktopNotifier::notificationClosed(uint id, uint reason) {
    Q_UNUSED(reason)
    shown_.remove(id);
    tokens_.remove(id);
}

void DesktopNotifier::serverChanged() {
    // Another server (or none): its ids and what it can do are its own.
    capabilities_.reset();
    // A new server may give out the same numbers again, and an old id would then lead to the wrong
    // tag.
    shown_.clear();
    tokens_.clear();
}

void DesktopNotifier::failed(const QString& why) {
    if (told_) return;
    told_ = true;
    qWarning("pendrake: desktop notifications are not shown: %s", qUtf8Printable(why));
}

} // namespace pendrake
