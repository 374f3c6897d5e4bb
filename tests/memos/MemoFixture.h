// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Fakes.h"
#include "MemoRecord.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QByteArray>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <memory>

namespace pendrake::test {

// A memo as the file holds it; text with CR LF line breaks.
inline MemoRecord memo(const QString& to, const QString& from, const QString& text,
                       const QString& stamp = QStringLiteral("3/1/96 9:00:00 AM"),
                       const QString& alarmDate = QString(), const QString& alarmTime = QString()) {
    // The strings go in without padding or cutting; toBytes does both. A record read back has
    // blank-padded fields, so they differ from the ones set here until trimmed.
    MemoRecord m;
    m.MemoTo = to;
    m.MemoFrom = from;
    m.MemoStamp = stamp;
    m.MemoText = text;
    m.MemoAlarmDate = alarmDate;
    m.MemoAlarmTime = alarmTime;
    return m;
}

inline QList<MemoRecord> storedMemos() {
    return stored<MemoRecord>(MemoRecord::kFileName);
}

// The memos are stored in list order and records are numbered from 1, so the first in the list is
// record 1 to memos::listFor and AlarmKeys.
inline void writeMemos(const QList<MemoRecord>& memos) {
    writeFile(QStringLiteral("Memos.dat"), recordsOf(memos));
}

} // namespace pendrake::test
