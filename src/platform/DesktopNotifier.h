// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Notifier.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

#include <optional>

class QDBusConnection;
class QDBusServiceWatcher;

namespace pendrake {

// The freedesktop notification service over the session bus (or the bus at the
// given address). Nothing waits for the server: every call is answered later or
// given up after kCallTimeoutMs, and a failure is logged once per run.
class DesktopNotifier final : public QObject, public Notifier {
    Q_OBJECT
public:
    explicit DesktopNotifier(const QString& busAddress = QString(), QObject* parent = nullptr);
    ~DesktopNotifier() override;

    void notify(const QString& title, const QString& body) override;
    // With the actions "default" (and "show" where the server has actions), the
    // hints that tie it to the menu entry and mark it critical, and the body as
    // markup only where the server reads markup.
    quint32 post(const QString& title, const QString& body, const QVariant& tag) override;
    void withdraw(quint32 posted) override;

    static constexpr int kCallTimeoutMs = 2000;
    // The installed menu entry's name, without ".desktop".
    inline static const QString kDesktopEntry = QStringLiteral("org.pendrake.Pendrake");

private slots:
    void actionInvoked(uint id, const QString& action);
    void activationToken(uint id, const QString& token);
    void notificationClosed(uint id, uint reason);
    void serverChanged();

private:
    struct Posted {
        quint32 handle = 0;
        QString title, body;
        QVariant tag;
        bool withdrawn = false;
    };

    QDBusConnection bus() const;
    // The bus, listening to the server's signals; false without one.
    bool reach();
    void askCapabilities();
    void send(const Posted& p);
    void close(uint id);
    void failed(const QString& why);

    QString busAddress_;
    QString connectionName_;
    bool connected_ = false;
    bool listening_ = false;
    bool told_ = false;
    quint32 lastHandle_ = 0;
    // The server's capabilities once it has said them; asked again when it changes.
    std::optional<QStringList> capabilities_;
    bool asking_ = false;
    // Posted before the capabilities were known, and on their way to the server.
    QList<Posted> waiting_;
    QList<Posted> sending_;
    // The server's id of each notification it shows.
    QHash<uint, Posted> shown_;
    QHash<uint, QString> tokens_;
    QDBusServiceWatcher* watcher_ = nullptr;
};

} // namespace pendrake
