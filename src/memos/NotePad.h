#pragma once

#include "MemoLogic.h"
#include "MemoRecord.h"
#include "ModuleWindow.h"
#include "RecordFile.h"

#include <QString>

#include <cstdint>
#include <vector>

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

// The memo pad: memos from one user to another or to "All", made, viewed per
// user, found, printed, updated and deleted. Its mode is read from the two big
// buttons' captions.
class NotePad : public ModuleWindow {
    Q_OBJECT
public:
    explicit NotePad(Platform& platform, QWidget* parent = nullptr);
    ~NotePad() override;

    void load() override;      // Load
    void activated() override; // Reload
    // The load has just run: nothing of it to do again (nor a failure to tell twice).
    void firstActivated() override {}

    // The alarm of the memo being made or shown (both empty: none), which the alarm
    // dialog is handed and hands back.
    QString altime;
    QString aldate;
    // 1 while a memo is being made, else 0.
    int addrec = 0;
    // Memos begun since the window was loaded or Viewing last started.
    int NewMemos = 0;

    // The window's operations, used by several commands (and the alarm check).
    void StartViewing();
    void MakeMemo();
    void SaveNewMemo();
    void SelectUser();
    void FillViewList();
    void ShowMemo();
    void ShowMemoPosition();
    void SaveMemoChanges();
    // The alarm check: rings, in file order, every memo whose alarm minute is now.
    void CheckAlarms();
    // Timer1 is running (from creation until the window closes).
    bool alarmsRunning() const;

    bool making() const;
    bool viewing() const;
    // Entry n for record n of "Memos.dat", as the alarm check reads them.
    const memos::AlarmKeys& alarmKeys() const { return alarmKeys_; }
    qint64 memoCount() const { return memoCount_; }

public slots:
    // Commands, named as the person's operations.
    void updateMemo();
    void deleteMemo();
    void findMemo();
    void printMemoCopies();
    void printMemoText();
    void printMemoGraphic();
    void cutFromMemo();
    void copyMemo();
    void pasteToMemo();
    void help();
    void about();
    void quit();
    // The Alarm command (Image7): the Set Alarm dialog, then Update or the alarm line.
    void setAlarm();
    // One tick of Timer1: the alarm check, or a little later while a command is under way.
    void alarmTimerTick();

private slots:
    void recipientChanged();
    void scrollMemos(int value);

protected:
    void closeEvent(QCloseEvent* e) override;

    // Controls, by role; each carries its given name as objectName.
    QLabel* pictureCaptions_;
    QToolButton *updatePicture_, *deletePicture_, *printPicture_, *findPicture_, *alarmPicture_,
        *helpPicture_, *exitPicture_;
    QPushButton *makeButton_, *viewButton_;
    QLabel *recipientCaption_, *fromCaption_;
    QComboBox* recipientBox_;
    QLineEdit* fromBox_;
    QLabel *stampLabel_, *positionLabel_, *alarmLabel_;
    MemoTextBox* memoBox_;
    QScrollBar* memoBar_;
    QAction *printTextAction_, *printGraphicAction_, *exitAction_, *cutAction_, *copyAction_,
        *pasteAction_, *makeAction_, *deleteAction_, *findAction_, *viewAction_, *aboutAction_,
        *basicHelpAction_;

    // The window's own handles and what it keeps beside them.
    RecordFile memoFile_;
    qint64 memoCount_ = 0;
    memos::AlarmKeys alarmKeys_;
    RecordFile userFile_;
    qint64 userCount_ = 0;
    // The memo on show (or last read), whole.
    MemoRecord memo_;
    // Record numbers of the memos listed for the chosen name, in file order.
    std::vector<std::int32_t> viewList_;
    qint64 viewCount_ = 0;
    qint64 viewPos_ = 0; // 1..viewCount_, 0 when none

private:
    void buildControls();
    void buildMenus();
    void loadSteps();
    void closeFiles();
    void stopViewing();
    void setBar(int minimum, int value, int maximum);
    void setMemoText(const QString& storedText);
    QString memoText() const; // as stored, CR LF
    bool printDocument();
    // The Input-mode and alarm lines.
    void showAlarmLine();
    void buildAlarms();
    void stopAlarms();
    // Rings memo i; false when a step of it failed.
    bool ringAlarm(qint64 i);
    QTimer* alarmTimer_ = nullptr;
    QTimer* alarmRetry_ = nullptr;
    bool checkingAlarms_ = false;
};

} // namespace pendrake
