// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppFixture.h"
#include "TestMain.h"
#include "Translations.h"
#include "Windows.h"

#include <QAbstractButton>
#include <QMenu>
#include <QTranslator>

using namespace pendrake;
using namespace pendrake::test;

// The program in German, as LANGUAGE=de starts it: its own texts from the .qm files
// the build made, Qt's buttons from Qt's translation.
class TestTranslations : public QObject, AppFixture {
    Q_OBJECT

    static const QStringList& qmDirs() {
        // PENDRAKE_QM_DIR has to expand to a string literal, because QStringLiteral accepts
        // nothing else. The list is built on the first call and the same object is handed out
        // afterwards.
        static const QStringList dirs{QStringLiteral(PENDRAKE_QM_DIR)};
        return dirs;
    }

private slots:
    // Qt Test calls init() and cleanup() around each test function and around each data row, so
    // one row's translators do not reach the next.
    void init() { start(); }
    void cleanup() {
        finish();
        // Finds translators through their parent, so it relies on them being direct children of
        // qApp. findChildren() returns a list of its own, which makes deleting inside the loop
        // possible.
        for (auto* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }

    // CTest starts this test with LANGUAGE=de, as a user would the program.
    void languageComesFromTheEnvironment() {
        // value(0) gives an empty string when the list is empty, so a missing LANGUAGE ends in
        // this message with the languages found, not in an out-of-range access.
        QVERIFY2(QLocale::system().uiLanguages().value(0).startsWith("de"),
                 qPrintable(QLocale::system().uiLanguages().join(':')));
        // The result names the translation that was loaded, de_DE, and not the language that was
        // asked for.
        QCOMPARE(installTranslations(QLocale::system().uiLanguages(), qmDirs()),
                 QStringLiteral("de_DE"));
        QCOMPARE(tr("Quit"), QStringLiteral("Quit")); // another context's text is not touched
        // The context is the class name with its namespace. The same source text under another
        // context is a different entry, as the line above shows.
        QCOMPARE(QCoreApplication::translate("pendrake::PendMain", "Quit"),
                 QStringLiteral("Beenden"));
    }

    // The languages are written as LANGUAGE holds them, in order of preference with colons
    // between. An empty "loaded" means that no translation was installed.
    void theFirstLanguageWithATranslationWins_data() {
        QTest::addColumn<QString>("languages");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("German") << "de"
                                << "de_DE";
        QTest::newRow("Austrian German falls back to German") << "de_AT"
                                                              << "de_DE";
        QTest::newRow("no French, then German") << "fr:de"
                                                << "de_DE";
        // English needs no translation, so the search ends there with an empty result and the
        // German after it is not used.
        QTest::newRow("English first stays English") << "en_GB:de"
                                                     << "";
        QTest::newRow("no translation") << "fr"
                                        << "";
    }
    void theFirstLanguageWithATranslationWins() {
        QFETCH(QString, languages);
        QFETCH(QString, loaded);
        // With "fr:de" the list becomes fr, de: there is no French translation, so German is taken
        // and the result is de_DE.
        QCOMPARE(installTranslations(languages.split(':', Qt::SkipEmptyParts), qmDirs()), loaded);
    }

    // An empty control stands for the window's own title. The & in the texts marks the keyboard
    // mnemonic and is part of what is compared.
    void germanCaptionsMenusAndQtButtons_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("german");
        QTest::newRow("launcher title") << "PendMain"
                                        << ""
                                        << "Pendrake/Notizblock";
        QTest::newRow("launcher button") << "PendMain"
                                         << "Command1"
                                         << "Telefon&wähler";
        QTest::newRow("launcher menu") << "PendMain"
                                       << "filemnu"
                                       << "&Datei";
    }
    void germanCaptionsMenusAndQtButtons() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, german);
        // Installed before the window is opened, so that its captions can be looked up in German.
        QCOMPARE(installTranslations({"de"}, qmDirs()), QStringLiteral("de_DE"));
        registerWindows(*registry, *platform);
        registry->open(window);
        QWidget* w = registry->find(window);
        QVERIFY(w);
        QString text;
        // findChild() matches both type and object name, so the chain tries button, menu and
        // action in turn. QFAIL leaves the function, so an unknown name does not reach the
        // comparison with an empty text.
        if (control.isEmpty())
            text = w->windowTitle();
        else if (auto* b = w->findChild<QAbstractButton*>(control))
            text = b->text();
        else if (auto* m = w->findChild<QMenu*>(control))
            text = m->title();
        else if (auto* a = w->findChild<QAction*>(control))
            text = a->text();
        else
            QFAIL(qPrintable("no control " + control));
        QCOMPARE(text, german);
        // Qt's own dialogs and buttons speak German too.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
    }
};

PENDRAKE_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
