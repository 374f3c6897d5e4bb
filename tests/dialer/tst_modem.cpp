// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The modem exchange over a real pseudo-terminal with a scripted Hayes modem.
#include "DialerSettings.h"
#include "Fakes.h"
#include "ModemDialer.h"
#include "PtyModem.h"
#include "QtSerialPort.h"
#include "TestMain.h"

#include <QFile>
#include <QSignalSpy>
#include <QTimer>

#include <cerrno>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace pendrake;
using namespace pendrake::test;

// Drives ModemDialer through a real QtSerialPort whose port 1 is the slave end of a
// pseudo-terminal, with PtyModem playing the modem at the other end. A test scripts the modem and
// queues the boxes it expects, then calls dial(), which runs the event loop until the dialer
// reports its end. Callbacks given to afterCommand() run inside that loop, and so they are the
// place to hang up, move the clock or cut the line in mid-wait. The clock is a fake that tickAt()
// sets, so the twenty-second time-out needs no real waiting. What the modem received, the state
// returned and the strings in `steps` together show what a dial did.
class ModemTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkDir> dir;
    // The port and the dialer are built on the settings, dialogs, clock and beeper in here.
    // Members are destroyed in reverse order of declaration, so this must stay declared above them
    // to outlive them.
    std::unique_ptr<PlatformFakes> tp;
    std::unique_ptr<QtSerialPort> serial;
    std::unique_ptr<PtyModem> modem;
    std::unique_ptr<ModemDialer> dialer;
    QStringList steps;                         // what a confirmed dial did, in order
    // The port gets a lambda that returns this list when called, not a copy taken in init(), so a
    // test can fill it after the port has been built.
    std::vector<QtSerialPort::Device> devices; // what the system lists beyond the serial ports
    static constexpr char kUnavailable[] =
        "COMM Port is not available. Change the Communications Port to another port.";

    // The port dialog's words, then what each number stands for.
    QString portPrompt(const QStringList& beyond = {}) const {
        // Port 1 shows the pseudo-terminal because init() stores its name under "Ports". Ports 2
        // to 4 have no such setting and show the serial device numbered one lower: port 2 is
        // /dev/ttyS1.
        QString prompt = "The present communication port is 1   Enter the new/correct port "
                         "number to which your modem is attached (an integer, usually from 1 "
                         "to 4).\r\n\r\n1: " +
                         modem->slaveName() + "\r\n2: /dev/ttyS1\r\n3: /dev/ttyS2\r\n4: /dev/ttyS3";
        for (const QString& line : beyond)
            prompt += "\r\n" + line;
        return prompt;
    }

    // Both callbacks append to `steps`, so comparing that list with {"timer", "log"} checks that
    // both ran, once, and in that order. An empty list proves that the dial was not confirmed.
    ModemDialer::Confirmed confirmed() {
        return {[this] { steps << "timer"; }, [this] { steps << "log"; }};
    }
    // The tick's time-out step, as the window runs it.
    void tickAt(int secsAfterStart) {
        // The time is set from the start of the dial, not added to the present time: tickAt(19)
        // followed by tickAt(20) gives 19 and then 20 seconds, not 39.
        tp->clock.set(dialer->dialStart().addSecs(secsAfterStart));
        if (dialer->timeOut()) dialer->hangUp();
    }
    // Dials `number` and lets events run until the dial has ended; how it ended (a
    // refused dial leaves the state as it was).
    ModemDialer::State dial(const QString& number) {
        // The spy must exist before dialModem() is called, or an end signalled during that call
        // would go unseen.
        QSignalSpy ended(dialer.get(), &ModemDialer::ended);
        // beginDial() has to come first: it takes the port number from the settings, as
        // storedPortNumber() shows, and dialModem() then opens that port.
        dialer->beginDial();
        // A refused dial gives no end to wait for. The isEmpty() test covers a dial that ended
        // before the call returned, since wait() looks for a further signal and would sit out its
        // full 15 seconds.
        if (dialer->dialModem(number, confirmed()) && ended.isEmpty()) ended.wait(15000);
        return dialer->state();
    }

private slots:
    void init() {
        dir = std::make_unique<WorkDir>();
        tp = std::make_unique<PlatformFakes>();
        modem = std::make_unique<PtyModem>();
        // All tests here need the pseudo-terminal, so a system that cannot supply one is reported
        // at this point instead of as a puzzling failure in a dial.
        QVERIFY(modem->isValid());
        // The slave's name is known once the pseudo-terminal exists, so this setting has to follow
        // its creation. It makes port 1, the number used when none is stored, lead to the scripted
        // modem.
        tp->settings.write("Pendrake", "Ports", "1", modem->slaveName());
        // No USB or Bluetooth devices unless a test gives some.
        serial = std::make_unique<QtSerialPort>(tp->settings, [this] { return devices; });
        dialer = std::make_unique<ModemDialer>(*serial, tp->dialogs, tp->clock, tp->beeper,
                                               tp->settings);
        steps.clear();
        devices.clear();
    }
    // The order matters. The dialer uses the port and may hang up as it goes, so it is destroyed
    // while port and modem still exist. The dialogs are checked after that, so a box shown during
    // the teardown counts too, and before `tp`, which owns them, is dropped.
    void cleanup() {
        dialer.reset();
        serial.reset();
        modem.reset();
        PENDRAKE_VERIFY_DIALOGS(tp->dialogs);
        tp.reset();
        dir.reset();
    }

    // The far end of the line goes away during the wait: the port is closed, the wait
    // ends at once with the unavailable-port message, and nothing more is sent.
    void lineGoneDuringTheWait_data() {
        QTest::addColumn<QByteArray>("partReply"); // sent just before the line goes
        QTest::addColumn<bool>("wholePty");        // the test's side of the slave closes too
        QTest::newRow("silent modem hangs up") << QByteArray() << false;
        QTest::newRow("after part of a reply") << QByteArray("\r\nO") << false;
        QTest::newRow("the pseudo-terminal goes") << QByteArray() << true;
    }
    void lineGoneDuringTheWait() {
        QFETCH(QByteArray, partReply);
        QFETCH(bool, wholePty);
        QByteArray received;
        // The callback runs once the dial command has arrived, while dial() is waiting in the
        // event loop. It captures locals by reference, which works because dial() returns to this
        // function after the callback is done.
        modem->afterCommand("ATD", 100, [&] {
            if (!partReply.isEmpty()) modem->send(partReply);
            // The bytes are copied before the line closes, because in the last row the modem
            // object no longer exists when they are compared.
            received = modem->received();
            modem->closeLine();
            if (wholePty) modem.reset();
        });
        // Ends a wait that the loss did not end, so the test fails rather than hangs.
        bool rescued = false;
        // The 10 seconds lie below the 15 that dial() allows, so a missed loss shows up as
        // `rescued`. With the dialer as context object, a shot still pending is dropped when
        // cleanup() destroys the dialer and cannot fire during a later test.
        QTimer::singleShot(10000, dialer.get(), [&] {
            rescued = true;
            dialer->hangUp();
        });
        QSignalSpy lost(serial.get(), &SerialPort::lineLost);
        // The box appears from within the wait, so its expectation has to be queued before dial()
        // is called.
        tp->dialogs.expectMessage(kUnavailable);
        // A lost line has a state of its own, which sets it apart from the Cancelled state that
        // hangUp() gives.
        QCOMPARE(dial("5551234"), ModemDialer::State::LineLost);
        QVERIFY(!rescued);
        // One loss must be signalled once, though a hang-up on a terminal may be noticed in more
        // than one way.
        QCOMPARE(lost.count(), 1);
        QVERIFY(!serial->isOpen());
        QCOMPARE(received, QByteArray("ATDT5551234;\r"));
        if (modem) QCOMPARE(modem->received(), received); // no hang-up sent into the void
        QVERIFY(steps.isEmpty());
        QVERIFY(!dialer->waiting());
    }

    // Without a dial there is nobody waiting for a reply, so the port itself has to notice the
    // loss, close and signal it. No box is expected here: the message belongs to a dial.
    void lineGoneWhileIdleClosesThePort() {
        QVERIFY(serial->open(nullptr));
        QSignalSpy lost(serial.get(), &SerialPort::lineLost);
        modem->closeLine();
        QVERIFY(lost.wait(5000));
        QVERIFY(!serial->isOpen());
        // The port opens again once a line is there.
        modem = std::make_unique<PtyModem>();
        // The new pseudo-terminal is created before the old one is released, so its name differs
        // and must be stored again. The port object is the old one: it looks the device up when it
        // opens, not when it is built.
        tp->settings.write("Pendrake", "Ports", "1", modem->slaveName());
        QVERIFY(serial->open(nullptr));
        QVERIFY(serial->write("AT\r"));
        QVERIFY(modem->waitForCommands(1));
        serial->close();
        // The count is still 1 after close(): closing the port on purpose is not reported as a
        // lost line.
        QCOMPARE(lost.count(), 1);
    }

    // Exactly "T" selects ATDT and any other text here selects ATDP. The number goes out as given,
    // with its brackets, blanks and hyphens. The closing semicolon is the Hayes sign to return to
    // command mode after dialling, which lets the modem answer OK while the line is still being
    // set up.
    void exactDialBytes_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("tone") << "T"
                              << "555-1234" << QByteArray("ATDT555-1234;\r");
        QTest::newRow("pulse") << "P"
                               << "555-1234" << QByteArray("ATDP555-1234;\r");
        QTest::newRow("brackets and blank")
            << "T"
            << "(555) 123-4567" << QByteArray("ATDT(555) 123-4567;\r");
        QTest::newRow("lower-case t is pulse") << "t"
                                               << "911" << QByteArray("ATDP911;\r");
        QTest::newRow("other text is pulse") << "X"
                                             << "911" << QByteArray("ATDP911;\r");
    }
    void exactDialBytes() {
        QFETCH(QString, method);
        QFETCH(QString, number);
        QFETCH(QByteArray, command);
        dialer::writeToneOrPulse(tp->settings, method);
        // Storing the method does not change a dialer that already exists. It takes the new value
        // over in loadMethod().
        dialer->loadMethod();
        modem->answer("ATD", {"\r\nOK\r\n"});
        tp->dialogs.expectMessage("Please pick up the phone and Click OK");
        QCOMPARE(dial(number), ModemDialer::State::Done);
        // The bytes pass through the pseudo-terminal and are read by the fake in the event loop,
        // so the last of them may arrive after dial() has returned. The ATH0 shows that a
        // confirmed dial also releases the modem's hold on the line, once the user has picked up
        // the phone.
        QTRY_COMPARE(modem->received(), command + "ATH0\r");
        QCOMPARE(steps, QStringList({"timer", "log"}));
        QCOMPARE(tp->beeper.beeps, 1);
        QVERIFY(!serial->isOpen());
        QVERIFY(!dialer->dialPending());
    }

    // The serial line may deliver a reply in pieces. "O" and "K" arrive in separate reads, so the
    // dialer has to search the text collected so far and not just the newest piece.
    void okSplitOverTwoReads() {
        modem->answer("ATD", {"O", "K\r\n"}, 150);
        tp->dialogs.expectMessage("Please pick up the phone and Click OK");
        QCOMPARE(dial("5551234"), ModemDialer::State::Done);
        QVERIFY(dialer->response().endsWith("OK\r\n"));
        QCOMPARE(steps, QStringList({"timer", "log"}));
    }

    // A reply counts when it contains "OK" in capitals with nothing between the letters. An ERROR
    // does not end the dial early either: like silence, it leaves the dialer waiting for the
    // time-out.
    void otherRepliesWaitForTheTimeOut_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("lower-case ok") << QByteArray("\r\nok\r\n");
        QTest::newRow("ERROR") << QByteArray("\r\nERROR\r\n");
        QTest::newRow("O and K apart") << QByteArray("O\r\nK\r\n");
        QTest::newRow("silent") << QByteArray();
    }
    void otherRepliesWaitForTheTimeOut() {
        QFETCH(QByteArray, reply);
        if (!reply.isEmpty()) modem->answer("ATD", {reply});
        bool checked = false;
        // The delay lets the scripted reply arrive first, so the checks show that the dialer has
        // seen it and is still waiting.
        modem->afterCommand("ATD", 300, [&] {
            QVERIFY(dialer->waiting());
            QVERIFY(serial->isOpen());
            tickAt(19);
            QVERIFY(dialer->waiting()); // 19 seconds are not yet the time-out
            // A failing QVERIFY in the callback returns from the callback alone, so this flag, set
            // after the checks, tells the outer function that they were passed.
            checked = true;
            tickAt(20);
        });
        // The time-out also goes through hangUp(), yet the state must say TimedOut and not
        // Cancelled. The modem gets the same ATH0 in both cases.
        QCOMPARE(dial("5551234"), ModemDialer::State::TimedOut);
        QVERIFY(checked);
        QTRY_COMPARE(modem->received(), QByteArray("ATDT5551234;\rATH0\r"));
        QVERIFY(steps.isEmpty());
        QCOMPARE(tp->beeper.beeps, 0);
        QVERIFY(!serial->isOpen());
    }

    void hangUpWhileWaiting() {
        // No clock is moved here, so the end comes from the user's hang-up alone and the state is
        // Cancelled. The pending dial is dropped at once instead of at its time-out.
        modem->afterCommand("ATD", 100, [&] { dialer->hangUp(); });
        QCOMPARE(dial("5551234"), ModemDialer::State::Cancelled);
        QTRY_COMPARE(modem->received(), QByteArray("ATDT5551234;\rATH0\r"));
        QVERIFY(!serial->isOpen());
        QVERIFY(!dialer->dialPending());
        QVERIFY(steps.isEmpty());
    }

    void hangUpWithoutDialSendsNothingAndKeepsTheNextDial() {
        dialer->hangUp();
        // That nothing arrives cannot be polled for, so the test gives stray bytes time to come
        // through before it looks.
        QTest::qWait(50);
        QVERIFY(modem->received().isEmpty());
        modem->answer("ATD", {"OK\r\n"});
        tp->dialogs.expectMessage("Please pick up the phone and Click OK");
        // The earlier hangUp() must not be remembered: this dial has to run to its normal end.
        QCOMPARE(dial("5551234"), ModemDialer::State::Done);
    }

    void staleOkBeforeTheDialIsDiscarded() {
        modem->send("\r\nOK\r\n"); // left in the line from an earlier exchange
        // The wait lets the old reply reach the terminal's input while the port is still closed,
        // so the dial finds it there on opening.
        QTest::qWait(50);
        // If the old OK were taken for the answer, the dial would end before this tick and ask the
        // user to pick up the phone, a box that is not expected.
        modem->afterCommand("ATD", 300, [&] { tickAt(20); });
        QCOMPARE(dial("5551234"), ModemDialer::State::TimedOut);
        QVERIFY2(!dialer->response().contains("OK"), qPrintable(dialer->response()));
        QVERIFY(steps.isEmpty());
    }

    void replyWithEchoIsCollectedAsText() {
        modem->answer("ATD", {"\r\nBUSY\r\n", "\r\nOK\r\n"}, 100);
        tp->dialogs.expectMessage("Please pick up the phone and Click OK");
        QCOMPARE(dial("5551234"), ModemDialer::State::Done);
        // The collected text starts with the command as it came back on the line, its own carriage
        // return included, so two of them stand before the first line feed. BUSY does not stop the
        // collecting; the OK after it ends the dial.
        QCOMPARE(dialer->response(), QString("ATDT5551234;\r\r\nBUSY\r\n\r\nOK\r\n"));
    }

    void missingPortIsReported() {
        tp->settings.write("Pendrake", "Ports", "1", dir->file("no-such-tty"));
        // The box holds the general message, then on a line of its own the reason given by the
        // port: the device, the system's error text and a remedy.
        tp->dialogs.expectMessage(QString(kUnavailable) + "\r\n" + dir->file("no-such-tty") +
                                  " cannot be opened: No such file or directory. It is not "
                                  "connected.");
        dialer->beginDial();
        // Refusal is told by the return value. The dial() helper would return the unchanged state
        // and hide that difference, so the two calls are made directly.
        QVERIFY(!dialer->dialModem("5551234", confirmed()));
        QVERIFY(!serial->isOpen());
        QVERIFY(steps.isEmpty());
        // The refused dial stays pending until its time-out.
        QVERIFY(dialer->dialPending());
        tickAt(19);
        QVERIFY(dialer->dialPending());
        tickAt(20);
        QVERIFY(!dialer->dialPending());
    }

    void portInUseIsReported() {
        // A second dial (from the menu) while one waits finds the port open.
        modem->afterCommand("ATD", 100, [&] {
            // The expectation is queued in the callback, next to the second dial that brings the
            // box up, while the outer dial() is still waiting.
            tp->dialogs.expectMessage(QString(kUnavailable) + "\r\n" + modem->slaveName() +
                                      " is in use by a dial already under way.");
            dialer->beginDial();
            QVERIFY(!dialer->dialModem("999", confirmed()));
            QVERIFY(serial->isOpen()); // the first dial still holds it
            QVERIFY(dialer->waiting());
            // Ends the first dial, which the refused second one has left waiting. Without this the
            // outer dial() would run into its limit. The modem must see a single dial command and
            // no trace of 999.
            dialer->hangUp();
        });
        QCOMPARE(dial("5551234"), ModemDialer::State::Cancelled);
        QTRY_COMPARE(modem->received(), QByteArray("ATDT5551234;\rATH0\r"));
    }

    // The stored text is read as a number: "2.0" and " 3 " are good, while text that is no number,
    // does not fit or is refused by the port leaves port 1 in place.
    void storedPortNumber_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("port");
        QTest::newRow("absent") << QString() << 1;
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("not a number") << "abc" << 1;
        QTest::newRow("written as 2.0") << "2.0" << 2;
        QTest::newRow("with blanks") << " 3 " << 3;
        QTest::newRow("beyond a whole number") << "1e300" << 1;
        QTest::newRow("refused by the port") << "0" << 1;
        QTest::newRow("beyond the ports") << "4000" << 1;
    }
    void storedPortNumber() {
        QFETCH(QString, stored);
        QFETCH(int, port);
        // A null string stands for a setting that does not exist, so nothing is written for that
        // row. An empty string would be a stored value.
        if (!stored.isNull()) tp->settings.write("Pendrake", "StartUp", "CPort", stored);
        dialer->beginDial();
        QCOMPARE(serial->portNumber(), port);
    }

    void portNumberMapsToDevice() {
        QCOMPARE(serial->deviceFor(1), modem->slaveName());
        QCOMPARE(serial->deviceFor(2), QString("/dev/ttyS1"));
        QCOMPARE(serial->deviceFor(4), QString("/dev/ttyS3"));
    }

    void portNumberRefusals() {
        QString error;
        // The values lie just below and just above the range, plus a negative one. A refusal must
        // give a reason and leave the former number.
        for (int bad : {0, -1, SerialPort::kMaxPort + 1}) {
            QVERIFY(!serial->setPortNumber(bad, &error));
            QVERIFY(!error.isEmpty());
            QCOMPARE(serial->portNumber(), 1);
        }
        QVERIFY(serial->open(&error));
        // Port 2 is a good number, as the call after close() shows. Here it is refused because the
        // port is open.
        QVERIFY(!serial->setPortNumber(2, &error));
        QCOMPARE(serial->portNumber(), 1);
        serial->close();
        QVERIFY(serial->setPortNumber(2, &error));
        QCOMPARE(serial->portNumber(), 2);
    }

    // A fraction is cut off, not rounded: "2.7" gives port 2, where rounding would give 3. "two"
    // is no number at all, while "1e30" is one but out of range, so the messages differ. The empty
    // answer stands for Cancel and brings no message. A null `stored` means that the setting must
    // not be written.
    void changePort_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("messages"); // text|title
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("stored");
        const QString updated = "Comm Port Setting Updated|Port Updated";
        QTest::newRow("2.7") << "2.7" << QStringList{updated} << 2 << "2";
        QTest::newRow("4") << "4" << QStringList{updated} << 4 << "4";
        QTest::newRow("cancelled") << "" << QStringList{} << 1 << QString();
        QTest::newRow("two") << "two"
                             << QStringList{"Invalid number Port not changed|Bad Port Number"} << 1
                             << QString();
        QTest::newRow("0") << "0"
                           << QStringList{"Port not changed. There is no port 0; ports are "
                                          "numbered 1 to 255.|Bad Port Number"}
                           << 1 << QString();
        QTest::newRow("huge") << "1e30"
                              << QStringList{"Port not changed. There is no port 1e30; ports are "
                                             "numbered 1 to 255.|Bad Port Number"}
                              << 1 << QString();
    }
    void changePort() {
        QFETCH(QString, answer);
        QFETCH(QStringList, messages);
        QFETCH(int, port);
        QFETCH(QString, stored);
        tp->dialogs.expectInput(portPrompt(), answer, "Set Comm Port", false, "1");
        for (const QString& m : messages)
            tp->dialogs.expectMessage(m.section('|', 0, 0), m.section('|', 1, 1));
        dialer->changePort();
        QCOMPARE(serial->portNumber(), port);
        QCOMPARE(tp->settings.read("Pendrake", "StartUp", "CPort", QString()), stored);
    }

    void changePortWhileADialHoldsThePort() {
        modem->afterCommand("ATD", 100, [&] {
            // The question still appears while a dial is running; the refusal comes after the
            // answer, when the port turns down the new number.
            tp->dialogs.expectInput(portPrompt(), "2", "Set Comm Port", false, "1");
            tp->dialogs.expectMessage(
                "Port not changed. The port cannot be changed while a dial is under way.",
                "Bad Port Number");
            dialer->changePort();
            dialer->hangUp();
        });
        dial("5551234");
        QCOMPARE(serial->portNumber(), 1);
        // The default given to read() is a null string, so getting it back proves that nothing was
        // stored, not even the old number.
        QVERIFY(tp->settings.read("Pendrake", "StartUp", "CPort", QString()).isNull());
    }

    // Ports 5 and up are the devices the system lists (a USB modem, a phone over
    // Bluetooth), in the order given; the port dialog says what each number is.
    void portsBeyondTheSerialPortsAreTheListedDevices() {
        PtyModem usb, bluetooth;
        QVERIFY(usb.isValid() && bluetooth.isValid());
        // A device carries its path, a description and a stable name. The prompt adds the
        // description in parentheses, and leaves the parentheses out for the second device, which
        // has none.
        devices = {{usb.slaveName(), "Acme USB Modem", "usb-Acme_Modem_42-if00"},
                   {bluetooth.slaveName(), "", ""}};
        usb.answer("ATD", {"\r\nOK\r\n"});
        tp->dialogs.expectInput(portPrompt({"5: " + usb.slaveName() + " (Acme USB Modem)",
                                            "6: " + bluetooth.slaveName()}),
                                "5", "Set Comm Port", false, "1");
        tp->dialogs.expectMessage("Comm Port Setting Updated", "Port Updated");
        dialer->changePort();
        QCOMPARE(serial->deviceFor(5), usb.slaveName());
        tp->dialogs.expectMessage("Please pick up the phone and Click OK");
        // beginDial() reads the port number that changePort() stored, so this dial goes to port 5.
        // The modem on port 1 must hear nothing of it.
        QCOMPARE(dial("5551234"), ModemDialer::State::Done);
        QCOMPARE(usb.commands().value(0), QByteArray("ATDT5551234;"));
        QVERIFY(modem->commands().isEmpty());

        // A "Ports" setting still names the device.
        tp->settings.write("Pendrake", "Ports", "6", modem->slaveName());
        QCOMPARE(serial->deviceFor(6), modem->slaveName());
        // A number beyond the list is the serial port of its number, which is not there.
        QCOMPARE(serial->deviceFor(7), QString("/dev/ttyS6"));
    }

    void listedDevicesKeepTheirStableOrder() {
        // The order follows the stable names, not the paths: ttyACM1 (Acme) comes before ttyACM0
        // (Beta), and ttyUSB0 (Zed) follows. Devices without a stable name go last. That keeps
        // port numbers from shifting when the system numbers its devices differently.
        std::vector<QtSerialPort::Device> listed = {{"/dev/rfcomm0", "", ""},
                                                    {"/dev/ttyUSB0", "", "usb-Zed-if00-port0"},
                                                    {"/dev/ttyACM1", "", "usb-Acme-if00"},
                                                    {"/dev/rfcomm1", "", ""},
                                                    {"/dev/ttyACM0", "", "usb-Beta-if00"}};
        QtSerialPort::order(listed);
        QStringList paths;
        for (const QtSerialPort::Device& d : listed)
            paths << d.path;
        QCOMPARE(paths, QStringList({"/dev/ttyACM1", "/dev/ttyACM0", "/dev/ttyUSB0", "/dev/rfcomm0",
                                     "/dev/rfcomm1"}));
    }

    // The line that follows the unavailable-port message.
    void openFailureSaysWhyAndWhatHelps_data() {
        // The line is the device, the system's text for the error and, where one is known, a
        // remedy. EIO has none, so its line ends after the error text.
        QTest::addColumn<int>("err");
        QTest::addColumn<QString>("line");
        QTest::newRow("permission") << int(EACCES)
                                    << "/dev/ttyACM0 cannot be opened: Permission denied. Add "
                                       "your account to the 'dialout' group (then log in again).";
        QTest::newRow("busy") << int(EBUSY)
                              << "/dev/ttyACM0 cannot be opened: Device or resource busy. "
                                 "Another program is using it.";
        QTest::newRow("missing") << int(ENOENT)
                                 << "/dev/ttyACM0 cannot be opened: No such file or directory. It "
                                    "is not connected.";
        QTest::newRow("unplugged") << int(ENXIO)
                                   << "/dev/ttyACM0 cannot be opened: No such device or address. "
                                      "It is not connected.";
        QTest::newRow("no remedy")
            << int(EIO) << "/dev/ttyACM0 cannot be opened: Input/output error.";
    }
    void openFailureSaysWhyAndWhatHelps() {
        QFETCH(int, err);
        QTEST(QtSerialPort::openFailure("/dev/ttyACM0", err), "line");
    }

    void portHeldByAnotherProgram() {
        // Another program's port on the same device (as a second Pendrake, or a
        // modem manager, holds it).
        QtSerialPort other(tp->settings, [] { return std::vector<QtSerialPort::Device>(); });
        // The hold is on the device and not on the process, so a second port object in the same
        // program meets the same "busy" error as another program would.
        QVERIFY(other.open(nullptr));
        QString why;
        QVERIFY(!serial->open(&why));
        QCOMPARE(why,
                 modem->slaveName() +
                     " cannot be opened: Device or resource busy. Another program is using it.");
    }

    void portWithoutPermission() {
        // With all permission bits cleared even the owner is refused. Root is not bound by these
        // bits, hence the two branches below.
        QVERIFY(::chmod(QFile::encodeName(modem->slaveName()).constData(), 0) == 0);
        QString why;
        if (::geteuid() != 0) {
            QVERIFY(!serial->open(&why));
        } else {
            // Root opens every device: the open is tried as nobody, in a child.
            int out[2];
            QVERIFY(::pipe(out) == 0);
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                ::close(out[0]);
                // If the rights cannot be given up, this text reaches the parent and fails the
                // comparison there, instead of an open by root passing as a result.
                QString text = "still root";
                // The group is changed first, because a process that has given up the root user
                // may no longer change its group.
                if (::setgid(65534) == 0 && ::setuid(65534) == 0)
                    text = serial->open(&text) ? QString("opened") : text;
                const QByteArray bytes = text.toUtf8();
                // The child hands its text over through the pipe and leaves by _exit(), so it runs
                // no destructors and does not tear down the fixtures it shares with the parent.
                const bool written =
                    ::write(out[1], bytes.constData(), bytes.size()) == bytes.size();
                ::_exit(written ? 0 : 1);
            }
            ::close(out[1]);
            QByteArray bytes;
            char buf[512];
            // read() returns 0 once no writing end is open. The parent has to close its own copy
            // of that end before this loop, or it would wait for ever.
            for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
                bytes.append(buf, n);
            ::close(out[0]);
            int status = 0;
            ::waitpid(child, &status, 0);
            why = QString::fromUtf8(bytes);
        }
        QCOMPARE(why, modem->slaveName() +
                          " cannot be opened: Permission denied. Add your account to the "
                          "'dialout' group (then log in again).");
    }

    void toneAndPulse_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("chooseTone");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("expected"); // the method afterwards
        QTest::addColumn<QString>("message");
        QTest::newRow("tone already") << "T" << true << Answer::Ok << "T"
                                      << "This program is already set for Tone Dialing!";
        QTest::newRow("pulse already") << "P" << false << Answer::Ok << "P"
                                       << "This program is already set for Pulse Dialing!";
        QTest::newRow("to pulse") << "T" << false << Answer::Ok << "P"
                                  << "Do you wish to set your Modem for Pulse Dialing?";
        QTest::newRow("to tone") << "P" << true << Answer::Ok << "T"
                                 << "Do you wish to set your Modem for Tone Dialing?";
        QTest::newRow("cancelled") << "T" << false << Answer::Cancel << "T"
                                   << "Do you wish to set your Modem for Pulse Dialing?";
    }
    void toneAndPulse() {
        QFETCH(QString, start);
        QFETCH(bool, chooseTone);
        QFETCH(Answer, answer);
        QFETCH(QString, expected);
        QFETCH(QString, message);
        tp->settings.write("Pendrake", "StartUp", "T/P", start);
        dialer->loadMethod();
        const bool asks = message.startsWith("Do you");
        // Choosing the method already in use brings a plain notice with OK; a change asks with OK
        // and Cancel. The kind of box is worked out from how the message begins.
        tp->dialogs.expectMessage(message, kDefaultTitle, asks ? Buttons::OkCancel : Buttons::Ok,
                                  answer);
        const bool changed = chooseTone ? dialer->chooseTone() : dialer->choosePulse();
        // The return value says whether the method changed. In the "cancelled" row start and
        // expected are both "T", so it must be false.
        QCOMPARE(changed, expected != start);
        QCOMPARE(dialer->toneOrPulse(), expected);
        QCOMPARE(tp->settings.read("Pendrake", "StartUp", "T/P", QString()), expected);
        QVERIFY(modem->received().isEmpty()); // nothing goes to the modem
    }

    // The program's end takes the dialer with its window: a dial waiting is hung up.
    void dialerGoingEndsTheWait() {
        // The dialer is destroyed from within its own wait. The dial() helper cannot be used, as
        // it reads the dialer's state after the end.
        modem->afterCommand("ATD", 100, [&] { dialer.reset(); });
        dialer->beginDial();
        QVERIFY(dialer->dialModem("5551234", confirmed()));
        QTRY_VERIFY(!dialer);
        // The modem still gets its ATH0, so destroying the dialer must hang up and send that
        // before the port is closed.
        QTRY_COMPARE(modem->received(), QByteArray("ATDT5551234;\rATH0\r"));
        QVERIFY(!serial->isOpen());
        QVERIFY(steps.isEmpty());
    }
};

PENDRAKE_TEST_MAIN(ModemTest)
#include "tst_modem.moc"
