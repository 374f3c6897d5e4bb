#pragma once

#include "CallTimer.h"
#include "ModemDialer.h"
#include "ModuleWindow.h"
#include "RecordFile.h"

#include <QStringList>

#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

namespace pendrake {

class ClickLabel;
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

    // Refills the grid for the user in Combo1.
    void gridfill();
    // Copies the entry at selectedRow into the boxes.
    void Fillboxes();
    // Checks the number in Text5 and dials it.
    void DialB();
    // One tick of Timer1: the dial time-out, then the call timer.
    void tick();
    // Puts a number into Text5, ready to Dial; the reload of the activation that
    // usually follows keeps it there.
    void setNumberToDial(const QString& number);

    int gridRows() const { return gridRows_; }
    int selectedRow() const { return selectedRow_; }
    const ModemDialer& modem() const { return modem_; }
    const CallTimer& callTimer() const { return timer_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildControls();
    void buildMenus();
    void openWindow(const QString& name);
    void reload();
    void closeFiles();
    // Opens and counts both files; a failure is told.
    void openFiles();
    void showMethod();
    // The user box's list from "Book.dat"; left as it is when the names are unchanged.
    void listUsers();
    // A grid cell of entry `index`, read from the file when it is drawn.
    QString entryCell(int index, int col) const;
    void userChoice(const QString& text);
    void selectWholeRow();
    void logCall();
    // Dial's and HangUp's last step: Image5 usable again once no dial waits.
    void enableDial();

    // Commands.
    void Dial();
    void HangUp();
    void StartTimer();
    void StopTimer();
    void RateEntry();
    void Tone();
    void Pulse();
    void ChangePort();
    void GridClick();
    void GridSelChange();
    void Copy();
    void Paste();
    void Sort();
    void Print();
    void Help();
    void About();
    void Exit();

    QToolButton *Image5, *Image3, *Picture5, *Picture6, *Image2, *Image1, *Picture11, *Image4,
        *Picture1, *Image6;
    QLabel *Label3, *Label11, *Label14, *Label10, *Label1, *Label4, *Label2, *Label5, *Label6,
        *Label7, *Label8;
    ClickLabel* Label9;
    QComboBox* Combo1;
    QPushButton *Command2, *Command3;
    Grid* Grid1;
    QLineEdit *Text5, *Text1;
    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2;
    QWidget* Line1;
    QTimer* Timer1;
    QAction *prtall, *exitmnu, *mnucopy, *pastemnu, *srt, *addchnge, *ccp, *tone, *pulse, *mnudial,
        *hangup, *startmnu, *Stopmnu, *VPLog, *abt, *hel;

    RecordFile bookFile_, phoneFile_;
    qint64 userCount_ = 0, recordCount_ = 0;
    // The files as the load found them.
    FileStamp loadedBook_, loadedPhone_;
    // The user box's names as stored, to tell when it must be built again.
    QByteArray listedNames_;
    // The grid's entries as record numbers, for whom and from which file state.
    std::vector<qint64> listed_;
    QString listedUser_;
    FileStamp listedStamp_;
    qint64 listedLimit_ = -1;
    bool toldTooMany_ = false, toldManyUsers_ = false;

    int gridRows_ = 0;
    int selectedRow_ = 0;

    ModemDialer modem_;
    CallTimer timer_;
    int dialDepth_ = 0;
    bool closeAfterDial_ = false;
    QString numberToKeep_;
};

} // namespace pendrake
