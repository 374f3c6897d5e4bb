#pragma once

#include "ClickLabel.h"
#include "ModuleWindow.h"
#include "RecordFile.h"
#include "UserRecord.h"

class QAction;
class QFrame;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace pendrake {

// The users book: creates, browses, changes, deletes, sorts, finds and prints
// the users of "Book.dat" and sets their passwords. The mode lives in the
// captions of Command1 and Command2.
class Book : public ModuleWindow {
    Q_OBJECT
public:
    explicit Book(Platform& platform, QWidget* parent = nullptr);
    ~Book() override;

    void load() override;

    // 1 while a new user is being entered.
    qint16 addrec = 0;

protected:
    void closeEvent(QCloseEvent* e) override;

private slots:
    void Command1_Click();
    void Command2_Click();
    void Update_Click();
    void Delete_Click();
    void Sort_Click();
    void Find_Click();
    void Undo_Click();
    void Password_Click();
    void Help_Click();
    void About_Click();
    void Exit_Click();
    void Label6_Click();
    void Copy_Click();
    void Print_Click();
    void HScroll1_Change(int value);

private:
    void buildControls();
    void buildMenus();

    bool viewing() const;
    bool adding() const;
    void ShowUser();
    void ShowPosition();
    void SaveNewUser();
    bool SaveUserChanges();
    void finishAdding();
    void startViewing();
    void stopViewing();
    // The phone entry: false when the answer was empty.
    bool enterPhoneNumber();
    void setScroll(int min, int max, int value);
    void setBoxes(const QString& name, const QString& address, const QString& city,
                  const QString& country);
    UserRecord fromBoxes() const;
    bool readCurrent();

    RecordFile bookFile;
    qint64 userCount = 0;
    qint64 currentUser = 0;
    UserRecord buffer;

    QToolButton *Image5, *Image3, *Image1, *Image6, *Image4, *Image7, *Picture2, *Picture1;
    QLabel* Label10;
    QPushButton *Command1, *Command2;
    QFrame* Line1;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label8;
    QLineEdit *Text1, *Text2, *Text3, *Text4;
    ClickLabel* Label6;
    QScrollBar* HScroll1;
};

} // namespace pendrake
