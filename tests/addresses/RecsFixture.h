// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AddressRecord.h"
#include "Fakes.h"
#include "PendRecs.h"
#include "RecordBytes.h"
#include "RecordFile.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <memory>

namespace pendrake::test {

inline AddressRecord storedRecord(qint64 n) {
    const QByteArray all = readFile(QStringLiteral("Phone.dat"));
    return AddressRecord::fromBytes(
        all.mid((n - 1) * AddressRecord::kLength, AddressRecord::kLength));
}

inline QStringList storedNames() {
    const QByteArray all = readFile(QStringLiteral("Phone.dat"));
    QStringList out;
    for (qsizetype i = 0; i + AddressRecord::kLength <= all.size(); i += AddressRecord::kLength)
        out << AddressRecord::fromBytes(all.constData() + i).AddrName.trimmed();
    return out;
}

// One records window on fresh fakes in a fresh working directory.
struct RecsFixture : WindowFixture<PendRecs> {
    RecsFixture() { setUp(); }

    void setText(const char* name, const QString& t) { get<QLineEdit>(name)->setText(t); }
    QComboBox* combo() const { return get<QComboBox>("Combo1"); }
    QScrollBar* bar() const { return get<QScrollBar>("HScroll1"); }
    QString line() const { return text("Label8"); }
    void clickLabel(const char* name) { QTest::mouseClick(get<QLabel>(name), Qt::LeftButton); }
    // Picks a user from the list, as the person would.
    void pick(const QString& trimmedName) {
        QComboBox* c = combo();
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).trimmed() == trimmedName) {
                c->setCurrentIndex(i);
                emit c->activated(i);
                return;
            }
        QFAIL(qPrintable("no user " + trimmedName));
    }
    QString pad(const QString& name) const { return name.leftJustified(UserRecord::kNameWidth); }
};

// Base of the window test classes: a fresh fixture per test, and every scripted box
// must have come by the end of it.
class RecsTestCase : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<RecsFixture> f;

private slots:
    void init() { f = std::make_unique<RecsFixture>(); }
    void cleanup() {
        f->tearDown();
        f.reset();
    }
};

} // namespace pendrake::test
