// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModuleWindow.h"
#include "Progress.h"
#include "RecordFile.h"
#include "UserBoxList.h"
#include "UserRecordList.h"

#include <QStringList>

#include <vector>

class QComboBox;
class QLabel;
class QToolButton;

namespace pendrake {

class Grid;

// The phone log: the calls logged by the dialer, for one user at a time.
class PhoneLog : public ModuleWindow {
    Q_OBJECT
public:
    explicit PhoneLog(Platform& platform, QWidget* parent = nullptr);
    ~PhoneLog() override;

    // Each runs the loading steps: the calls of "All", the user list read afresh.
    void load() override;
    void activated() override;
    void firstActivated() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private slots:
    // The person's operations, by the control and menu item that run them.
    void chooseUser();     // userBox_: each change of its text
    void clickCall();      // logGrid_: a click on a cell
    void selectCall();     // logGrid_: the current cell or range moved by mouse or keys
    void copyCall();       // Edit > Copy (mnucopy)
    void deleteCall();     // deletePicture_, Edit > Delete (delmnu)
    void printLog();       // File > Print Phone Log for this User (pthislog)
    void printLogCopies(); // printPicture_
    void help();           // helpPicture_, Help > Basic Help (bhlpmnu)
    void about();          // Help > About (abtmnu)
    void quit();           // exitPicture_, File > Exit (exitmnu)

private:
    void buildControls();
    void buildMenus();
    void reload();
    // Refills the grid with the calls of the user in the user box.
    void fillLog();
    // The listed calls into the grid, the latest selected.
    void showListed();
    // A grid cell of entry `index`, read from the log when it is drawn.
    QString callCell(int index, int col) const;
    void openFiles();
    void closeFiles();
    void widenSelection();
    void moveSelectionUp();
    PrintEnd printDocument(bool oneOfCopies);

    // Controls, by role; each carries its given name as objectName.
    QToolButton* deletePicture_; // Image3
    QToolButton* printPicture_;  // Image1: print with copies
    QToolButton* helpPicture_;   // Picture2
    QToolButton* exitPicture_;   // Picture1
    QLabel* leftCaptions_;       // Label2: "Delete    Print", under the left pictures
    QLabel* rightCaptions_;      // Label7: "  Help      Exit", under the right pictures
    QLabel* userCaption_;        // Label1: "User Log:"
    QComboBox* userBox_;         // Combo1: whose calls are listed
    Grid* logGrid_;              // Grid1: the calls

    // The grid's entries as record numbers, and the files they come from.
    UserRecordList list_;
    RecordFile& logFile_ = list_.records();
    RecordFile& bookFile_ = list_.users();
    qint64 logCount_ = 0, userCount_ = 0; // counted at loading
    int logRows_ = 0;                     // entries in the grid
    int selectedRow_ = 0;                 // grid row of the selected entry
    UserBoxList userBoxList_;             // what the user box lists
};

} // namespace pendrake
