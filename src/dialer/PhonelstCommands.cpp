// The dialer's commands: dialing, the call timer, the configure menu, copy, paste,
// sort, print, help and exit.
#include "Phonelst.h"

#include "AddressList.h"
#include "AddressRecord.h"
#include "CallLogAppend.h"
#include "ClickLabel.h"
#include "DialerList.h"
#include "Grid.h"
#include "HelpBox.h"
#include "Platform.h"
#include "TextForms.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>

namespace pendrake {

void Phonelst::Dial() {
    Image5->setEnabled(false);
    modem_.beginDial();
    if (Text5->text().isEmpty()) {
        platform().dialogs.message(
            QStringLiteral("No number selected or entered in the 'Number to Dial' box"),
            QStringLiteral("No Number!"));
        enableDial();
        return;
    }
    modem_.setNumberToDial(text::trimBlanks(Text5->text()));
    if (modem_.numberToDial().isEmpty()) {
        platform().dialogs.message(QStringLiteral("No phone number, try again!"));
        enableDial();
        return;
    }
    const QPointer<Phonelst> self(this);
    ++dialDepth_;
    DialB();
    if (!self) return; // deleted while the dial waited
    --dialDepth_;
    enableDial();
    if (closeAfterDial_ && dialDepth_ == 0) {
        closeAfterDial_ = false;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

void Phonelst::enableDial() {
    // A dial from the menu while another waits must not re-enable the picture under it.
    if (!modem_.waiting()) Image5->setEnabled(true);
}

void Phonelst::DialB() {
    const QString number = text::trimBlanks(Text5->text());
    modem_.setNumberToDial(number);
    if (number.isEmpty()) {
        platform().dialogs.message(QStringLiteral("No phone number, try again!"));
        return;
    }
    if (!text::isPhoneNumber(number)) {
        platform().dialogs.message(QStringLiteral("Not a valid phone number, try again!"));
        return;
    }
    const QString kept = Text5->text();
    Text5->setText(QStringLiteral("Dialing: ") + number);
    ModemDialer::Confirmed confirmed;
    confirmed.startCallTimer = [this] { timer_.start(platform().clock.now()); };
    confirmed.logCall = [this] { logCall(); };
    const QPointer<Phonelst> self(this);
    modem_.dialModem(number, confirmed);
    if (!self) return;
    Text5->setText(kept);
}

void Phonelst::logCall() {
    CallRecord call;
    call.CallUser = text::trimBlanks(Combo1->currentText());
    call.CallName = text::trimBlanks(Text1->text());
    call.CallNumber = text::trimBlanks(modem_.numberToDial());
    call.CallTime = text::generalDate(platform().clock.now());
    appendCallToLog(call); // an unwritten record leaves the call unlogged, silently
}

void Phonelst::HangUp() {
    modem_.hangUp();
    enableDial();
}

void Phonelst::tick() {
    if (modem_.timeoutDue()) HangUp();
    modem_.wake();
    if (const auto t = timer_.tick(platform().clock.now(), Label9->text(), Option1->isChecked())) {
        Label2->setText(t->duration);
        setWindowTitle(t->caption);
        Label6->setText(t->cost);
    }
}

void Phonelst::StartTimer() {
    timer_.start(platform().clock.now());
    platform().dialogs.message(QStringLiteral("Timer Started"), QStringLiteral("Timer started"));
}

void Phonelst::StopTimer() {
    timer_.stop();
    if (platform().dialogs.message(
            QStringLiteral("Would like like to reset the Call Duration & Expense back to 0?"),
            QStringLiteral("Reset values"), Buttons::YesNo) != Answer::Yes)
        return;
    Label2->setText(CallTimer::kZeroDuration);
    Label6->setText(CallTimer::kZeroCost);
    setWindowTitle(CallTimer::kCaption);
}

void Phonelst::RateEntry() {
    const QString prompt = Option1->isChecked() ? QStringLiteral("Enter Rate in $ / Minute")
                                                : QStringLiteral("Enter Rate in $ / Hour");
    for (;;) {
        const QString answer =
            platform().dialogs.input(prompt, QStringLiteral("Enter Rate"), QStringLiteral("0.10"));
        if (answer.isEmpty()) return;
        if (text::readsAsNumber(answer)) {
            Label9->setText(answer);
            return;
        }
        platform().dialogs.message(QStringLiteral("Invalid rate given, try again!"));
    }
}

void Phonelst::Tone() {
    modem_.chooseTone();
    showMethod(); // a checkable item toggles itself; the method decides the marks
}

void Phonelst::Pulse() {
    modem_.choosePulse();
    showMethod();
}

void Phonelst::ChangePort() {
    modem_.changePort();
}

void Phonelst::Copy() {
    platform().clipboard.clear();
    platform().clipboard.setText(Grid1->text());
}

void Phonelst::Paste() {
    Text5->setText(platform().clipboard.text());
}

void Phonelst::Sort() {
    if (recordCount_ < 2) return;
    QByteArray all;
    QString error;
    bool ok = phoneFile_.readAll(all);
    if (ok) {
        // Records 1..recordCount are ordered; any added since loading stay behind them.
        const qsizetype head =
            std::min<qsizetype>(recordCount_ * AddressRecord::kLength, all.size());
        QByteArray sorted = all.left(head);
        sortAddresses(sorted, AddressOrder::Dialer);
        ok = phoneFile_.replaceAll(sorted + all.mid(head), QStringLiteral("phone.tem"));
    }
    if (!ok) {
        // Not "Sort completed": the file is as it was.
        platform().dialogs.message(QStringLiteral("The records could not be sorted: ") +
                                       phoneFile_.errorString(),
                                   QStringLiteral("Sort Failed"));
        return;
    }
    gridfill();
    platform().dialogs.message(QStringLiteral("Sort completed"), QStringLiteral("Sort Successful"));
}

void Phonelst::Print() {
    QByteArray all;
    phoneFile_.readAll(all);
    for (const QString& line : dialer::printLines(all, Combo1->currentText()))
        platform().printer.print(line);
    platform().printer.endDoc();
}

void Phonelst::Help() {
    showHelp(platform().dialogs, dialer::helpText(), dialer::kHelpTitle);
}

void Phonelst::About() {
    showAbout(platform().dialogs);
}

void Phonelst::Exit() {
    closeFiles();
    close();
}

} // namespace pendrake
