// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AlarmMinutes.h"
#include "MemoLogic.h"
#include "MemoRecord.h"
#include "ModuleWindow.h"
#include "RecordFile.h"
#include "UserBoxList.h"
#include "UserRecordList.h"

#include <QString>

#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolButton;

namespace pendrake {

class MemoTextBox;
class ValueLabel;

// The memo pad: memos from one user to another or to "All", made, viewed per
// user, found, printed, updated and deleted.
class NotePad : public ModuleWindow {
    Q_OBJECT
public:
    explicit NotePad(Platform& platform, QWidget* parent = nullptr);
    ~NotePad() override;

    void load() override;      // Load
    void activated() override; // Reload
    // The load has just run: nothing of it to do again (nor a failure to tell twice).
    void firstActivated() override;
    // A memo whose alarm notification was clicked (RungMemo): shown once the window
    // is in front, after the recipient's password as the alarm check asks it.
    void take(const QVariant& value) override;
    // The program's record of the minutes checked, so the alarm check goes on where the
    // check without the window left off (and back).
    void shareAlarmMinutes(alarms::DueMinutes& minutes) { minutes_ = &minutes; }

protected:
    void closeEvent(QCloseEvent* e) override;

private slots:
    // The person's operations, each beside the controls and menu items that run it.
    void makeMemo();         // Command1 "Make New Memo" / "Finished/Save", mnuadd
    void startViewing();     // Command2 "View Memos" / "Stop View", mnuinput
    void updateMemo();       // Image2 Update
    void deleteMemo();       // Image1 Delete, mnudelete
    void printMemoCopies();  // Image5 Print, asking how many copies
    void findMemo();         // Image6 Find, mnufind
    void setAlarm();         // Image7 Alarm: the Set Alarm dialog, then Update or the alarm line
    void help();             // Image4 Help, bhlpmnu
    void quit();             // Image3 Exit, exitmnu
    void printMemoText();    // prtmnu
    void printMemoGraphic(); // mnuprintg
    void cutFromMemo();      // mnucut
    void copyMemo();         // mnucopy
    void pasteToMemo();      // mnupaste
    void about();            // mnuAbout
    void selectUser();       // Combo1: its text changed, by a choice, a keystroke or the window
    void scrollMemos(int value); // HScroll1 moved
    // One tick of Timer1: the alarm check, or a little later while a command is under way.
    void ringDueAlarms();

private:
    void buildControls();
    void buildMenus();
    void buildAlarms();
    void loadSteps();
    void closeFiles();
    // The alarm keys built again, when "Memos.dat" is not the file they were built from.
    void refreshAlarmKeys();

    // Operations several commands share.
    void stopViewing();
    void saveNewMemo();
    void fillViewList();
    void showMemo();
    void showMemoPosition();
    void saveMemoChanges();
    // The alarm check: rings, in file order, every memo whose alarm minute has come
    // since the last check, and those of the minutes that pass while it runs.
    void checkAlarms();
    // Rings memo i; false, told in a box, when a step of it failed.
    bool ringAlarm(qint64 i);
    // Memo i for its recipient `to`: the password, then the memo on show.
    bool showAlarmMemo(qint64 i, const QString& to);
    // The memo of a clicked notification, if one waits.
    void showRungMemo();
    void tellInvalidAlarm(qint64 i);
    void stopAlarms();

    // What the window is doing: taking input (idle), viewing memos, or making a new one.
    enum class Mode { Input, Viewing, Making };
    // The one place a mode is entered: the captions of Command1 and Command2 and the
    // mode line follow it, and a new memo's typing goes to its first box.
    void setMode(Mode mode, const QString& line);
    bool making() const { return mode_ == Mode::Making; }
    bool viewing() const { return mode_ == Mode::Viewing; }
    void setBar(int minimum, int value, int maximum);
    void setMemoText(const QString& storedText);
    QString memoText() const; // as stored, CR LF
    bool printDocument();
    // The alarm line for altime_ and aldate_.
    void showAlarmLine();

    // Controls, by role; each carries its given name as objectName.
    QLabel* pictureCaptions_;      // Label2
    QToolButton* updatePicture_;   // Image2
    QToolButton* deletePicture_;   // Image1
    QToolButton* printPicture_;    // Image5
    QToolButton* findPicture_;     // Image6
    QToolButton* alarmPicture_;    // Image7
    QToolButton* helpPicture_;     // Image4
    QToolButton* exitPicture_;     // Image3
    QPushButton* makeButton_;      // Command1
    QPushButton* viewButton_;      // Command2
    QLabel* recipientCaption_;     // Label3
    QComboBox* recipientBox_;      // Combo1
    QLabel* fromCaption_;          // Label5
    QLineEdit* fromBox_;           // Text2
    ValueLabel* stampLabel_;       // Label4
    MemoTextBox* memoBox_;         // Text1
    ValueLabel* positionLabel_;    // Label1
    ValueLabel* alarmLabel_;       // Label6
    QScrollBar* memoBar_;          // HScroll1
    QTimer* alarmTimer_ = nullptr; // Timer1
    QTimer* alarmRetry_ = nullptr; // the check put off by a command under way
    QAction *printTextAction_, *printGraphicAction_, *exitAction_, *cutAction_, *copyAction_,
        *pasteAction_, *makeAction_, *deleteAction_, *findAction_, *viewAction_, *aboutAction_,
        *basicHelpAction_;

    // The memos listed for the chosen name, the one on show and the files they come from.
    UserRecordList list_;
    RecordFile& memoFile_ = list_.records();
    RecordFile& userFile_ = list_.users();
    qint64 memoCount_ = 0;
    memos::AlarmKeys alarmKeys_; // entry n for record n of "Memos.dat"
    FileStamp keysFrom_;         // "Memos.dat" as alarmKeys_ were built from it
    qint64 userCount_ = 0;
    UserBoxList userBoxList_{UserOrder::Sorted}; // what the recipient box lists
    // The memo on show (or last read), whole.
    MemoRecord memo_;
    // The alarm of the memo being made or shown (both empty: none), which the alarm
    // dialog is handed and hands back.
    QString altime_;
    QString aldate_;
    Mode mode_ = Mode::Input;
    // Memos begun since the window was loaded or Viewing last started.
    int newMemos_ = 0;
    bool checkingAlarms_ = false;
    std::optional<RungMemo> rungMemo_;
    alarms::DueMinutes ownMinutes_;
    alarms::DueMinutes* minutes_ = &ownMinutes_;
};

} // namespace pendrake
