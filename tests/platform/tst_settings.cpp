// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IntlPrefix.h"
#include "QtServices.h"
#include "TestMain.h"

#include <QFile>

using namespace pendrake;

// Checks that text written through a QtSettingsStore reads back unchanged from one INI file per
// application, and that the international dialing prefix is picked by country, stored, and put in
// place of a leading plus. A slot ending in _data fills a table, and Qt Test then runs the slot of
// the same name once per row. The store tests work in a folder that init makes and cleanup lets go
// around each run, so a value written by one row is not there for the next. The prefix tests go
// through the same store, because the prefix is kept as an ordinary key of the StartUp section.
class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row too, which is why intlPrefixStored can expect an
    // unset prefix at the start of every row.
    void init() { work_ = std::make_unique<test::WorkDir>(); }
    void cleanup() { work_.reset(); }

    void roundTrip_data();
    void roundTrip();
    void slashKeyIsOneKey();
    void handWrittenSlashKey();
    void missingGivesDefault();
    void oneFilePerApplication();
    void defaultFolderIsUserConfig();
    void intlPrefixByCountry_data();
    void intlPrefixByCountry();
    void intlPrefixStored_data();
    void intlPrefixStored();
    void plusBecomesThePrefix_data();
    void plusBecomesThePrefix();

private:
    // A file that cannot be opened reads as an empty string, so the contains checks on the result
    // fail instead of the helper reporting an error itself.
    QString readFile(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    std::unique_ptr<test::WorkDir> work_;
};

void SettingsTest::roundTrip_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("port") << "CPort"
                          << "3";
    QTest::newRow("tone") << "T/P"
                          << "T";
    // Blanks at the ends of an unquoted INI value are dropped on reading, so the store has to
    // protect them.
    QTest::newRow("blanks kept") << "X"
                                 << "  a b  ";
    // Qt's INI format takes a bare comma as a list separator; the value must come back as one
    // text, not as the parts "a" and "b".
    QTest::newRow("comma") << "X"
                           << "a, b";
    // Only the first equals sign of the line may split key from value, and a bare semicolon would
    // begin a comment.
    QTest::newRow("equals and semicolon") << "X"
                                          << "a=b;c";
    // A stored empty value is not a missing one: read must return "" here and not the default it
    // is given.
    QTest::newRow("empty") << "X"
                           << "";
    QTest::newRow("device path") << "Ports/1"
                                 << "/dev/pts/7";
    QTest::newRow("non-ASCII") << "X" << QStringLiteral("Caf\u00e9");
}

void SettingsTest::roundTrip() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QtSettingsStore store(work_->path());
    store.write("Pendrake", "StartUp", key, value);
    // No row holds the text "default", so a key that was not found cannot pass for a match.
    QCOMPARE(store.read("Pendrake", "StartUp", key, "default"), value);
    // Another store on the same folder sees it: it is on disk, not cached.
    QtSettingsStore other(work_->path());
    QCOMPARE(other.read("Pendrake", "StartUp", key, "default"), value);
}

void SettingsTest::slashKeyIsOneKey() {
    QtSettingsStore store(work_->path());
    store.write("Pendrake", "StartUp", "T/P", "P");
    store.write("Pendrake", "StartUp", "CPort", "2");
    const QString ini = readFile(store.fileFor("Pendrake"));
    QVERIFY2(ini.contains("[StartUp]"), qPrintable(ini));
    // The C++ literal stands for a single backslash: the slash of the key T/P is kept in the file
    // as T\P, within the section StartUp.
    QVERIFY2(ini.contains("T\\P=P"), qPrintable(ini));
    QVERIFY2(ini.contains("CPort=2"), qPrintable(ini));
    // No section "T" came of the slash.
    QCOMPARE(store.read("Pendrake", "T", "P", "none"), QStringLiteral("none"));
}

void SettingsTest::handWrittenSlashKey() {
    QFile f(work_->file("Pendrake.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The key has a plain slash here, unlike the backslash the store writes itself, so reading has
    // to accept both spellings.
    f.write("[StartUp]\nT/P=P\nCPort=4\n");
    f.close();
    QtSettingsStore store(work_->path());
    QCOMPARE(store.read("Pendrake", "StartUp", "T/P", "T"), QStringLiteral("P"));
    QCOMPARE(store.read("Pendrake", "StartUp", "CPort", "1"), QStringLiteral("4"));
    // Writing it again leaves one value that reads back.
    store.write("Pendrake", "StartUp", "T/P", "T");
    // The default passed is the old value "P", so the check fails both if the old line wins and if
    // the key is no longer found.
    QCOMPARE(store.read("Pendrake", "StartUp", "T/P", "P"), QStringLiteral("T"));
}

void SettingsTest::missingGivesDefault() {
    QtSettingsStore store(work_->path());
    QCOMPARE(store.read("Pendrake", "StartUp", "CPort", "1"), QStringLiteral("1"));
    QVERIFY(!QFile::exists(store.fileFor("Pendrake"))); // reading creates nothing
    store.write("Pendrake", "StartUp", "CPort", "2");
    // The key exists by now, but under StartUp; a lookup must match the section as well as the
    // key.
    QCOMPARE(store.read("Pendrake", "Other", "CPort", "x"), QStringLiteral("x"));
}

// Section and key are the same for both applications, so only the file name keeps 2 and 9 apart.
void SettingsTest::oneFilePerApplication() {
    QtSettingsStore store(work_->path());
    store.write("Pendrake", "StartUp", "CPort", "2");
    store.write("Other", "StartUp", "CPort", "9");
    QCOMPARE(store.read("Pendrake", "StartUp", "CPort", ""), QStringLiteral("2"));
    QCOMPARE(store.read("Other", "StartUp", "CPort", ""), QStringLiteral("9"));
    QVERIFY(QFile::exists(work_->file("Pendrake.ini")));
    QVERIFY(QFile::exists(work_->file("Other.ini")));
}

void SettingsTest::defaultFolderIsUserConfig() {
    // Test mode keeps this out of the user's own configuration.
    QtSettingsStore store;
    // Both sides are made absolute before comparing; the file lies directly in the configuration
    // folder, with no subfolder of its own.
    QCOMPARE(QFileInfo(store.fileFor("Pendrake")).absolutePath(),
             QFileInfo(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                 .absoluteFilePath());
    QCOMPARE(QFileInfo(store.fileFor("Pendrake")).fileName(), QStringLiteral("Pendrake.ini"));
}

void SettingsTest::intlPrefixByCountry_data() {
    QTest::addColumn<QLocale::Territory>("territory");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("United States") << QLocale::UnitedStates << "011";
    QTest::newRow("Canada") << QLocale::Canada << "011";
    QTest::newRow("Jamaica") << QLocale::Jamaica << "011";
    QTest::newRow("Puerto Rico") << QLocale::PuertoRico << "011";
    QTest::newRow("United Kingdom") << QLocale::UnitedKingdom << "00";
    QTest::newRow("Germany") << QLocale::Germany << "00";
    // Mexico is in North America but takes 00, so the choice cannot be made by continent.
    QTest::newRow("Mexico") << QLocale::Mexico << "00";
    QTest::newRow("no country (C locale)") << QLocale::AnyTerritory << "00";
}

void SettingsTest::intlPrefixByCountry() {
    QFETCH(QLocale::Territory, territory);
    QTEST(phone::defaultIntlPrefix(territory), "prefix");
}

void SettingsTest::intlPrefixStored_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    // Worked out from the machine's own locale, since unusable stored texts fall back to that
    // country's prefix and the expected text differs between machines.
    const QString fallback = phone::defaultIntlPrefix(QLocale::system().territory());
    QTest::newRow("a prefix") << "011"
                              << "011";
    // Only the outer blanks go; the one after the 9 is part of the prefix.
    QTest::newRow("blanks trimmed") << " 9 00 "
                                    << "9 00";
    QTest::newRow("empty") << "" << fallback;
    QTest::newRow("no digit") << "--" << fallback;
    QTest::newRow("a plus") << "+" << fallback;
    // One letter spoils the whole text: the leading 00 is not salvaged.
    QTest::newRow("letters") << "00x" << fallback;
}

void SettingsTest::intlPrefixStored() {
    QFETCH(QString, stored);
    QtSettingsStore store(work_->path());
    QCOMPARE(phone::readIntlPrefix(store), phone::defaultIntlPrefix(QLocale::system().territory()));
    phone::writeIntlPrefix(store, stored);
    // The text is stored exactly as given, so " 9 00 " keeps its blanks in the file; trimming and
    // the fallback happen in readIntlPrefix.
    QCOMPARE(store.read("Pendrake", "StartUp", "IntlPrefix", "unset"), stored);
    QTEST(phone::readIntlPrefix(store), "read");
}

void SettingsTest::plusBecomesThePrefix_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("dialed");
    // Just the plus is replaced, with no blank added: "+44" becomes "011" followed by "44".
    QTest::newRow("international") << "+44 20 7946 0018"
                                   << "01144 20 7946 0018";
    QTest::newRow("after blanks") << "  +1-555"
                                  << "  0111-555";
    QTest::newRow("national") << "020 7946 0018"
                              << "020 7946 0018";
    // A plus counts only as the first character after any blanks.
    QTest::newRow("plus inside") << "555+1"
                                 << "555+1";
    QTest::newRow("empty") << ""
                           << "";
}

void SettingsTest::plusBecomesThePrefix() {
    QFETCH(QString, number);
    QTEST(phone::withIntlPrefix(number, "011"), "dialed");
}

PENDRAKE_TEST_MAIN(SettingsTest)
#include "tst_settings.moc"
