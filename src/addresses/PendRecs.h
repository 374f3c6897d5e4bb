// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AddressRecord.h"
#include "ClickLabel.h"
#include "ModuleWindow.h"
#include "RecordFile.h"
#include "UserBoxList.h"
#include "UserRecord.h"
#include "UserRecordList.h"

#include <QLabel>

#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;

namespace pendrake {

// The address/phone records window: a user's records browsed one at a time,
// added, changed, deleted, sorted, found, copied, printed and sent to the
// envelope.
class PendRecs : public ModuleWindow {
    Q_OBJECT
public:
    explicit PendRecs(Platform& platform, QWidget* parent = nullptr);
    ~PendRecs() override;

    void load() override;      // the opening steps
    void activated() override; // the activation steps
    void firstActivated() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private slots:
    // Commands, each beside the control and menu item that run it.
    void makeOrSaveRecord();     // Command1 (Make New Record / Finished/Save), Records > Add
    void startOrStopViewing();   // Command2 (View Address/Phone Records / Stop View)
    void changeUserInfo();       // Command3: the users book
    void typeUser();             // Combo1, typed or set
    void pickUser();             // Combo1, an item picked from its list
    void scrollRecords(int pos); // HScroll1
    void enterPhoneNumber();     // Label6
    void enterRate();            // Label9
    void updateRecord();         // Image7
    void deleteRecord();         // Image3, Records > Delete
    void sortRecords();          // Image5, Records > Sort
    void findText();             // Image6, Edit > Find
    void undoChanges();          // Image4, Records > Undo
    void printEnvelope();        // Image1, File > Print an Envelope
    void help();                 // Picture2, Help > Basic Help
    void quit();                 // Picture1, File > Exit
    void printUserRecords();     // File > Print This User's Records
    void importVCards();         // File > Import vCards...
    void exportVCards();         // File > Export vCards...
    void copyAddress();          // Edit > Copy Address
    void about();                // Help > About

private:
    void buildControls();
    void buildMenus();

    // What the window is doing: idle, browsing the user's records, or taking a new one.
    enum class Mode { Idle, Viewing, Adding };
    // The one place a mode is entered: the captions of Command1 and Command2 follow
    // it, the mode line shows `line` when one is given, and a new record's typing
    // goes to its first box.
    void setMode(Mode mode, const QString& line = QString());
    bool viewing() const { return mode_ == Mode::Viewing; }
    bool adding() const { return mode_ == Mode::Adding; }

    // The opening steps, run by the load and again by every activation.
    void openingSteps();
    void closeFiles();

    // The window's operations, shared by its commands.
    void chooseUser();
    void markTextChanged();
    void loadUserList();
    void showRecord();
    void showRecordPosition();
    void stopViewing();
    void startViewing();
    void startAdding();
    void finishAdding(); // Finished/Save
    void saveNewRecord();
    bool saveRecordChanges();
    void cancelAdd();
    void setBar(int minimum, int value, int maximum);
    void emptyBoxes();
    bool vcardUser(QString& chosen);
    QString addVCards(const QString& path, const QString& owner);
    AddressRecord recordFromBoxes(const QString& owner) const;

    // Controls, by role; each carries its given name as objectName.
    QToolButton *updatePicture_, *deletePicture_, *sortPicture_, *findPicture_, *undoPicture_,
        *envelopePicture_, *helpPicture_, *exitPicture_;
    QLabel* pictureCaptions_; // Label10, the words under the pictures
    QFrame *upperLine_, *lowerLine_;
    QPushButton* makeButton_;       // Command1
    QPushButton* viewButton_;       // Command2
    QPushButton* changeUserButton_; // Command3
    QLabel* userCaption_;
    QComboBox* userBox_;
    QLabel *nameCaption_, *streetCaption_, *cityCaption_, *countryCaption_;
    QLineEdit *nameBox_, *streetBox_, *cityBox_, *countryBox_; // Text1..Text4
    QLabel* phoneCaption_;
    ClickLabel* phoneLabel_; // Label6
    QGroupBox* ratePeriodFrame_;
    QRadioButton *minuteOption_, *hourOption_;
    QLabel* rateCaption_;
    ClickLabel* rateLabel_;     // Label9
    ValueLabel* positionLabel_; // Label8, the record number or the mode
    QScrollBar* recordBar_;     // HScroll1
    QAction *printUserAction_, *envelopeAction_, *importVCardsAction_, *exportVCardsAction_,
        *exitAction_, *copyAction_, *findAction_, *addAction_, *deleteAction_, *undoAction_,
        *sortAction_, *aboutAction_, *basicHelpAction_;

    // The user's records, the files they come from and the one on show.
    UserRecordList list_;
    RecordFile& phoneFile_ = list_.records();
    RecordFile& bookFile_ = list_.users();
    qint64 recordCount_ = 0;
    qint64 userCount_ = 0;
    Mode mode_ = Mode::Idle;
    // The record last read or written, and the user record last read.
    AddressRecord record_;
    UserRecord user_;
    UserBoxList userBoxList_; // what the user box lists
    // True while the edit text just changed, so the pick that caused it runs once.
    bool textJustChanged_ = false;
};

} // namespace pendrake
