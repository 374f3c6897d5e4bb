// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CallTimer.h"
#include "ModemDialer.h"
#include "ModuleWindow.h"
#include "RecordFile.h"
#include "UserBoxList.h"
#include "UserRecordList.h"

#include <QStringList>

#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

namespace pendrake {

class ClickLabel;
class ValueLabel;
class Grid;

// The phone dialer: a user's address records in a grid, the modem dial, the call
// timer and cost, and the doors to the neighbouring windows.
class Phonelst : public ModuleWindow {
    Q_OBJECT
public:
    explicit Phonelst(Platform& platform, QWidget* parent = nullptr);
    ~Phonelst() override;

    void load() override;
    void activated() override;
    void firstActivated() override;
    // A number to put in the number box, ready to Dial (a phone link given at start-up
    // or handed over by a later start); the reload of the activation that usually
    // follows keeps it there.
    void take(const QVariant& value) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private slots:
    // Commands, by the picture and the menu item that run them.
    void dial();           // Image5, mnudial
    void hangUp();         // Image3, hangup
    void startCallTimer(); // Picture5, startmnu
    void stopCallTimer();  // Picture6, Stopmnu
    void sortRecords();    // Image2, srt
    void help();           // Picture1, hel
    void quit();           // Image6, exitmnu
    void printRecords();   // prtall
    void copyCell();       // mnucopy
    void pasteNumber();    // pastemnu
    void chooseTone();     // tone
    void choosePulse();    // pulse
    void changePort();     // ccp
    void changePrefix();   // cip: the international prefix
    void about();          // abt
    // Image1 opens the memo pad; Picture11, Command3 and addchnge the records window;
    // Image4 and VPLog the phone log; Command2 the users book.
    void openWindow(const QString& name);

    // A click on the rate label Label9 asks for a new rate.
    void enterRate();
    // Each change of the user box's text: the password check, then the grid.
    void chooseUser(const QString& text);
    // A click on a cell of the grid; a double click or a change of the selection.
    void clickEntry();
    void selectRow();
    // One tick of Timer1: the dial time-out, then the call timer.
    void countCallTime();

private:
    void buildControls();
    void buildMenus();
    void reload();
    void closeFiles();
    // Opens and counts both files; a failure is told.
    void openFiles();
    void showMethod();
    // The user box's list from "Book.dat"; left as it is when the names are unchanged.
    void listUsers();
    // Refills the grid for the user in the user box.
    void fillGrid();
    // Copies the entry at the list's position (its grid row) into the boxes.
    void fillBoxes();
    // A grid cell of entry `index`, read from the file when it is drawn.
    QString entryCell(int index, int col) const;
    void selectWholeRow();
    // Checks the number in the number box and dials it; true when the dial waits.
    bool dialNumber();
    // The last steps of Dial and DialB once the wait has ended, however it ended: the
    // number box and the Dial picture as they were before it.
    void finishDial();
    void logCall();
    // Dial's and HangUp's last step: the Dial picture usable again once no dial waits.
    void enableDial();

    // Controls, by role; each carries its given name as objectName.
    QToolButton* dialPicture_;      // Image5
    QToolButton* hangUpPicture_;    // Image3
    QToolButton* startPicture_;     // Picture5
    QToolButton* stopPicture_;      // Picture6
    QToolButton* sortPicture_;      // Image2
    QToolButton* memoPadPicture_;   // Image1
    QToolButton* addressesPicture_; // Picture11
    QToolButton* phoneLogPicture_;  // Image4
    QToolButton* helpPicture_;      // Picture1
    QToolButton* exitPicture_;      // Image6
    QLabel* pictureCaptions_;       // Label3
    QLabel* userCaption_;           // Label11
    QComboBox* userBox_;            // Combo1
    QPushButton* userInfoButton_;   // Command2
    QPushButton* addressesButton_;  // Command3
    QFrame* line_;                  // Line1
    Grid* recordGrid_;              // Grid1
    QLabel* numberHint_;            // Label14
    QLabel* nameCaption_;           // Label10
    QLabel* numberCaption_;         // Label1
    QLineEdit* numberBox_;          // Text5
    QLineEdit* nameBox_;            // Text1
    QLabel* durationCaption_;       // Label4
    ValueLabel* durationLabel_;     // Label2
    QLabel* costCaption_;           // Label5
    ValueLabel* costLabel_;         // Label6
    QGroupBox* periodFrame_;        // Frame1
    QRadioButton* minuteOption_;    // Option1
    QRadioButton* hourOption_;      // Option2
    QLabel* rateCaption_;           // Label7
    QLabel* dollarLabel_;           // Label8
    ClickLabel* rateLabel_;         // Label9
    QTimer* tickTimer_;             // Timer1
    // The check marks of the dialing method, Tone and Pulse.
    QAction *toneOption_, *pulseOption_;

    // The grid's entries as record numbers, and the files they come from; its
    // position is the grid row of the selected entry.
    UserRecordList list_;
    RecordFile& bookFile_ = list_.users();
    RecordFile& phoneFile_ = list_.records();
    qint64 userCount_ = 0, recordCount_ = 0;
    UserBoxList userBoxList_; // what the user box lists

    int gridRows_ = 0;

    ModemDialer modem_;
    CallTimer callTimer_;
    // The number box's text before "Dialing: ", back when the dial ends.
    QString numberBeforeDial_;
    // A number handed over (take()) that the reload of the activation due next keeps.
    QString numberToKeep_;
};

} // namespace pendrake
