#pragma once

#include "AddressRecord.h"
#include "ClickLabel.h"
#include "ModuleWindow.h"
#include "RecordFile.h"
#include "UserRecord.h"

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

// The address/phone records window.
class PendRecs : public ModuleWindow {
    Q_OBJECT
public:
    explicit PendRecs(Platform& platform, QWidget* parent = nullptr);
    ~PendRecs() override;

    void load() override;      // the opening steps
    void activated() override; // the activation steps
    void firstActivated() override;

    // Toolbar
    QToolButton *Image7, *Image3, *Image5, *Image6, *Image4, *Image1, *Picture2, *Picture1;
    QLabel* Label10;
    QFrame *Line1, *Line2;
    // Main controls
    QPushButton *Command1, *Command2, *Command3;
    QLabel* Label11;
    QComboBox* Combo1;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label7, *Label8;
    QLineEdit *Text1, *Text2, *Text3, *Text4;
    ClickLabel *Label6, *Label9;
    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2;
    QScrollBar* HScroll1;
    // Menu
    QAction *prtthis, *prtenv, *impvcards, *expvcards, *exitmnu, *mnucopy, *findmnu, *addmnu,
        *delmnu, *undomnu, *srtmnu, *abtmnu, *bhelpmnu;

protected:
    void closeEvent(QCloseEvent* e) override;

private slots:
    // Commands
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Combo1_Change();
    void Combo1_Click();
    void HScroll1_Change(int value);
    void Label6_Click();
    void Label9_Click();
    void Update_Click();
    void Delete_Click();
    void Undo_Click();
    void Sort_Click();
    void Find_Click();
    void Copy_Click();
    void PrintUser_Click();
    void Envelope_Click();
    void Help_Click();
    void About_Click();
    void Exit_Click();
    void ImportVCards_Click();
    void ExportVCards_Click();

private:
    void buildLayout();
    void buildMenu();

    bool viewing() const;
    bool adding() const;

    // Opening steps and their parts.
    void openingSteps();
    void closeFiles();

    // Private operations
    void ChooseUser();
    void markTextChanged();
    void LoadUserList();
    void ShowRecord();
    void ShowRecordPosition();
    void StopView();
    void View();
    void MakeNewRecord();
    void FinishedSave();
    void SaveNewRecord();
    bool SaveRecordChanges();
    void CancelAdd();
    void PhoneEntry();
    void setBar(int minimum, int value, int maximum);
    void emptyBoxes();
    bool vcardUser(QString& chosen);
    AddressRecord recordFromBoxes(const QString& owner) const;

    RecordFile phoneFile;
    RecordFile bookFile;
    qint64 recordCount = 0;
    qint64 userCount = 0;
    std::vector<qint64> userList;
    qint64 listCount = 0;
    qint64 listPos = 0;
    bool addingRecord = false;
    qint64 newRecordNumber = 0;
    AddressRecord record;
    UserRecord user;
    FileStamp loadedBook_, loadedPhone_;
    // The user box's names as stored, to tell when it must be built again.
    QByteArray listedNames_;
    bool toldTooMany_ = false, toldManyUsers_ = false;
    // True while the edit text just changed, so the pick that caused it runs once.
    bool textJustChanged_ = false;
};

} // namespace pendrake
