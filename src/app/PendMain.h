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
    explicit PendMain(Platform& platform, QWidget* parent = nullptr);

private slots:
    void Command4_Click(); // Exit: the quit box
    void Command5_Click(); // Help
    void backmnu_Click();
    void restoremnu_Click();
    void aboutmnu_Click();
    void bhelp2_Click();

private:
    // Opens a module window, or says it is not part of this build.
    void openModule(const QString& window);

    QLabel* Label1;
    Picture* Image1;
    Picture* Image3;
    Picture* Image2;
    Picture* Image4;
    Picture* Image7;
    QPushButton* Command1;
    QPushButton* Command3;
    QPushButton* Command2;
    QPushButton* Command6;
    QPushButton* Command7;
    QPushButton* Command5;
    QPushButton* Command4;

    QMenu* filemnu;
    QAction* backmnu;
    QAction* restoremnu;
    QAction* Exitmnu;
    QMenu* helpmnu;
    QAction* aboutmnu;
    QAction* bhelp2;
};

} // namespace pendrake
