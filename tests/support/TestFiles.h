#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace pendrake::test {

// Whole-file helpers for fixtures: the bytes a test starts from and checks.
inline void writeFile(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(f.errorString()));
    QCOMPARE(f.write(bytes), bytes.size());
}

inline QByteArray readFile(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace pendrake::test
