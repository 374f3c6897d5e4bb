// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Files and lookups shared by the dialer's window tests.
#include "AddressRecord.h"
#include "CallRecord.h"
#include "Fakes.h"
#include "Grid.h"
#include "Phonelst.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "UserFiles.h"
#include "UserRecord.h"
#include "WindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QTimer>
#include <QToolButton>

namespace dialertest {

using pendrake::test::readFile;
using pendrake::test::recordsOf;
using pendrake::test::writeFile;
using pendrake::test::writeUsers;

inline pendrake::AddressRecord address(const QString& name, const QString& phone,
                                       const QString& owner, const QString& rate = "0.10",
                                       const QString& period = "0") {
    pendrake::AddressRecord r;
    r.AddrName = name;
    r.AddrPhone = phone;
    r.AddrRate = rate;
    r.AddrRatePeriod = period;
    r.AddrOwner = owner;
    return r;
}

inline QList<pendrake::CallRecord> loggedCalls() {
    return pendrake::test::stored<pendrake::CallRecord>(pendrake::CallRecord::kFileName);
}

inline QString pad(const QString& s, int width) {
    return s.leftJustified(width, ' ', true);
}

// The dialer on fresh fakes in a fresh working directory. Its timer stands still:
// the tests tick it by hand, after the clock moves.
struct DialerFixture : pendrake::test::WindowFixture<pendrake::Phonelst> {
    pendrake::Phonelst& open(const QVariant& handed = QVariant()) {
        build();
        get<QTimer>("Timer1")->stop();
        w->take(handed);
        w->load();
        return *w;
    }
    // One timeout of Timer1.
    void tick() { WindowFixture::tick("Timer1"); }
    void tickAfter(qint64 secs) {
        tp->clock.advance(secs);
        tick();
    }
    // Lets events run until the Dial picture is usable again: a dial that waited for
    // the modem has ended.
    void waitForDial() { QTRY_VERIFY_WITH_TIMEOUT(get<QToolButton>("Image5")->isEnabled(), 15000); }
    pendrake::Grid* grid() const { return get<pendrake::Grid>("Grid1"); }
    // Entries in the grid, between its header and the empty row that stays last.
    int entryCount() const { return grid()->rows() - 2; }
};

} // namespace dialertest
