// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModuleWindow.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace pendrake {

class Picture;

// The launcher: opens the module windows and carries backup, restore, help and quit.
class PendMain : public ModuleWindow {
    Q_OBJECT
public:
    // The theme names of the launcher's pictures, to be looked up ahead of it.
    static QStringList pictureThemeNames();
    explicit PendMain(Platform& platform, QWidget* parent = nullptr);

private slots:
    // The person's operations, by the controls and menu items that run them.
    void showDialer();    // Phone Dialer (Command1, Image1)
    void showRecords();   // Addresses / Phone Records (Command3, Image3)
    void showMemoPad();   // MemoPad (Command2, Image2)
    void showPhoneLog();  // Phone Log (Command6, Image4)
    void showUsersBook(); // User Info. (Command7, Image7)
    void help();          // Help (Command5)
    void quit();          // Exit (Command4, File > Exit): the quit box
    void backUp();        // File > Back Up All Data Files (backmnu)
    void restore();       // File > Restore Backed Up Files (restoremnu)
    void about();         // Help > About (aboutmnu)
    void basicHelp();     // Help > Basic Help (bhelp2)

private:
    void buildControls();
    void buildMenus();

    // Controls, by role; each carries its given name as objectName.
    QLabel* promptLabel_;        // Label1
    Picture* dialerPicture_;     // Image1
    Picture* recordsPicture_;    // Image3
    Picture* memoPicture_;       // Image2
    Picture* logPicture_;        // Image4
    Picture* usersPicture_;      // Image7
    QPushButton* dialerButton_;  // Command1
    QPushButton* recordsButton_; // Command3
    QPushButton* memoButton_;    // Command2
    QPushButton* logButton_;     // Command6
    QPushButton* usersButton_;   // Command7
    QPushButton* helpButton_;    // Command5
    QPushButton* exitButton_;    // Command4

    QMenu* fileMenu_;          // filemnu
    QAction* backUpAction_;    // backmnu
    QAction* restoreAction_;   // restoremnu
    QAction* exitAction_;      // Exitmnu
    QMenu* helpMenu_;          // helpmnu
    QAction* aboutAction_;     // aboutmnu
    QAction* basicHelpAction_; // bhelp2
};

} // namespace pendrake
