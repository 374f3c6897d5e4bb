// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The printer and the serial line the program loads as a module at their first use.
#include "Devices.h"
#include "Fakes.h"
#include "PdfText.h"
#include "PtyModem.h"
#include "TestMain.h"
#include "Version.h"

#include <QSignalSpy>

using namespace pendrake;
using namespace pendrake::test;

class TestDevices : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkDir> dir;
    std::unique_ptr<PlatformFakes> tp;
    const QString missing = QStringLiteral("/nonexistent/pendrake-devices.so");

private slots:
    void init() {
        dir = std::make_unique<WorkDir>();
        tp = std::make_unique<PlatformFakes>();
    }
    void cleanup() {
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        tp.reset();
        dir.reset();
    }

    // Through the module, a document reaches paper (here a PDF) as the printer's own does.
    void printerPrintsThroughTheModule() {
        const QString pdf = pdfOutputPath();
        qputenv("PENDRAKE_PDF_OUTPUT", QFile::encodeName(pdf));
        DeviceModule module({missing, QStringLiteral(PENDRAKE_DEVICES_MODULE)});
        LazyPrinter printer(module, tp->dialogs);
        printer.setDocName(QStringLiteral("Pendrake"));
        printer.print(QStringLiteral("First line"));
        printer.newPage();
        printer.print(QStringLiteral("Second page"));
        QCOMPARE(printer.page(), 2);
        QVERIFY(printer.endDoc());
        QVERIFY(!printer.failed());
        qunsetenv("PENDRAKE_PDF_OUTPUT");
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 2);
        QVERIFY2(pages[0].contains("First line"), qPrintable(pages[0]));
        QVERIFY2(pages[1].contains("Second page"), qPrintable(pages[1]));
    }

    // The line carries bytes both ways and tells of their coming, and port numbers go
    // to the devices they name.
    void serialLineWorksThroughTheModule() {
        PtyModem modem;
        QVERIFY(modem.isValid());
        modem.answer("AT", {"\r\nOK\r\n"});
        tp->settings.write("Pendrake", "Ports", "2", modem.slaveName());
        DeviceModule module({QStringLiteral(PENDRAKE_DEVICES_MODULE)});
        LazySerialPort serial(module, tp->settings);
        QString error;
        QVERIFY2(serial.setPortNumber(2, &error), qPrintable(error));
        QCOMPARE(serial.portNumber(), 2);
        QVERIFY2(serial.open(&error), qPrintable(error));
        QVERIFY(serial.isOpen());
        QSignalSpy ready(&serial, &SerialPort::readyRead);
        QVERIFY(serial.write("AT\r"));
        QByteArray got;
        QTRY_VERIFY((got += serial.readAll()).contains("OK"));
        QVERIFY(!ready.isEmpty());
        QVERIFY(!serial.setPortNumber(0, &error));
        serial.close();
        QVERIFY(!serial.isOpen());
    }

    // Without the module (a broken installation) nothing crashes: a document fails with
    // one message saying why, and no port opens, the reason being the error.
    void missingModuleIsSaidOnce() {
        DeviceModule module({missing});
        LazyPrinter printer(module, tp->dialogs);
        const QString why = missing + QStringLiteral(": No such file or directory");
        tp->dialogs.expectMessage(QStringLiteral("Printing failed: ") + why, kDefaultTitle,
                                  Buttons::Ok, Answer::Ok, Icon::Warning);
        printer.print(QStringLiteral("a line"));
        printer.print(QStringLiteral("another"));
        QVERIFY(printer.failed());
        QVERIFY(!printer.endDoc());
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);

        LazySerialPort serial(module, tp->settings);
        QString error;
        QVERIFY(serial.setPortNumber(3, &error));
        QCOMPARE(serial.portNumber(), 3);
        QVERIFY(!serial.open(&error));
        QCOMPARE(error, why);
        QVERIFY(!serial.isOpen());
        QVERIFY(serial.choices().empty());
    }

    // A module that is not this version's, or lacks what is asked of it: no port opens,
    // and the reason names the module and what is wrong with it.
    void wrongModuleIsNamedInTheReason_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        const QString libm = QStringLiteral("/lib/x86_64-linux-gnu/libm.so.6");
        QTest::newRow("another library")
            << libm
            << libm + QStringLiteral(": not the module of Pendrake ") + QLatin1String(kVersion);
        QTest::newRow("without the serial line")
            << QStringLiteral(PENDRAKE_FAKE_DEVICES_MODULE)
            << QStringLiteral("undefined symbol: pendrake_make_serial_port");
    }
    void wrongModuleIsNamedInTheReason() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        if (!QFile::exists(path)) QSKIP("no such library here");
        DeviceModule module({path});
        LazySerialPort serial(module, tp->settings);
        QString error;
        QVERIFY(!serial.open(&error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY2(error.contains(path), qPrintable(error));
    }
};

PENDRAKE_TEST_MAIN(TestDevices)
#include "tst_devices.moc"
