// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ClickLabel.h"
#include "ModuleWindow.h"
#include "RecordFile.h"
#include "UserRecord.h"

class QFrame;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace pendrake {

// The users book: creates, browses, changes, deletes, sorts, finds and prints
// the users of "Book.dat" and sets their passwords.
class Book : public ModuleWindow {
    Q_OBJECT
public:
    explicit Book(Platform& platform, QWidget* parent = nullptr);
    ~Book() override;

    void load() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private slots:
    // The person's commands, with the control and menu item that run each.
    void makeNewOrSave();        // Command1, mnuadd: Make New User / Finished/Save
    void viewOrStopViewing();    // Command2: View User Records / Stop View
    void updateUser();           // Image5
    void deleteUser();           // Image3, mnudelete
    void sortUsers();            // Image1, srtmnu
    void findUser();             // Image6, mnufind
    void undoChanges();          // Image4, mnundo
    void setPassword();          // Image7, mnupwrd
    void help();                 // Picture2, bhelp
    void about();                // mnuabout
    void quit();                 // Picture1, exitmnu
    void enterPhoneNumber();     // a click on Label6
    void copyAddress();          // mnucopy
    void printUsers();           // prntusers
    void scrollUsers(int value); // HScroll1 moved, by the person or by the window

private:
    void buildControls();
    void buildMenus();

    // What the window is doing: idle (neither), browsing the users, or taking a new one.
    enum class Mode { Idle, Viewing, Adding };
    // The one place a mode is entered: the captions of Command1 and Command2 and the
    // mode line follow it, and a new user's typing goes to its first box.
    void setMode(Mode mode);
    bool viewing() const { return mode_ == Mode::Viewing; }
    bool adding() const { return mode_ == Mode::Adding; }
    // Reads record currentUser_ into the buffer and shows it (or "No Users"), then its position.
    void showUser();
    // The scroll bar and the position text for the record on show.
    void showPosition();
    void saveNewUser();
    // Writes the boxes over the record on show; false when nothing was written.
    bool saveUserChanges();
    // The Finished/Save branch of Command1, which several commands run first.
    void finishAdding();
    void startViewing();
    // Back to idle: empty boxes, the begin prompt, the scroll bar at 1.
    void stopViewing();
    // The phone entry: false when the answer was empty.
    bool askPhoneNumber();
    // Sets the scroll bar so its handler sees only the final value.
    void setScroll(int min, int max, int value);
    void setBoxes(const QString& name, const QString& address, const QString& city,
                  const QString& country);
    // The buffer with the boxes and the phone label put in.
    UserRecord fromBoxes() const;
    // Record currentUser_ into the buffer; a failed read leaves the buffer as it was.
    bool readCurrent();

    // Controls, by role; each carries its given name as objectName.
    QToolButton* updatePicture_;   // Image5
    QToolButton* deletePicture_;   // Image3
    QToolButton* sortPicture_;     // Image1
    QToolButton* findPicture_;     // Image6
    QToolButton* undoPicture_;     // Image4
    QToolButton* passwordPicture_; // Image7
    QToolButton* helpPicture_;     // Picture2
    QToolButton* exitPicture_;     // Picture1
    QLabel* pictureCaptions_;      // Label10: the words under the pictures
    QPushButton* makeButton_;      // Command1: Make New User, or Finished/Save while adding
    QPushButton* viewButton_;      // Command2: View User Records, or Stop View while viewing
    QFrame* separator_;            // Line1
    QLabel* nameCaption_;          // Label1
    QLineEdit* nameBox_;           // Text1
    QLabel* addressCaption_;       // Label2
    QLineEdit* addressBox_;        // Text2
    QLabel* cityCaption_;          // Label3
    QLineEdit* cityBox_;           // Text3
    QLabel* countryCaption_;       // Label4
    QLineEdit* countryBox_;        // Text4
    QLabel* phoneCaption_;         // Label5
    ClickLabel* phoneLabel_;       // Label6: the phone number, entered by a click
    ValueLabel* positionLabel_;    // Label8: the position and mode text
    QScrollBar* userBar_;          // HScroll1

    // The window's own handle on "Book.dat" and what it keeps beside it.
    RecordFile bookFile_;
    qint64 userCount_ = 0;
    // The record on show; 0 when none, userCount_ + 1 while a user is being added.
    qint64 currentUser_ = 0;
    // The user on show (or last read), whole.
    UserRecord buffer_;
    Mode mode_ = Mode::Idle;
};

} // namespace pendrake
