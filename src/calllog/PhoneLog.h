#pragma once

#include "ModuleWindow.h"
#include "RecordFile.h"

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

    void load() override;
    void activated() override;
    void firstActivated() override;

    // Controls, named as the window's design names them.
    QToolButton *Image3, *Image1, *Picture2, *Picture1;
    QLabel *Label2, *Label7, *Label1;
    QComboBox* Combo1;
    Grid* Grid1;

    int logRows = 0;
    int selectedRow = 0;
    qint64 logCount = 0, userCount = 0;

protected:
    void closeEvent(QCloseEvent* e) override;

private slots:
    void Combo1_Change();
    void Grid1_Click();
    void Grid1_SelChange();
    void Copy_Click();
    void Delete_Click();
    void PrintOne_Click();
    void PrintCopies_Click();
    void Help_Click();
    void About_Click();
    void Exit_Click();

private:
    void buildControls();
    void buildMenus();
    void reload();
    void FillLog();
    // The listed calls into the grid, the latest selected.
    void showListed();
    // A grid cell of entry `index`, read from the log when it is drawn.
    QString callCell(int index, int col) const;
    void openFiles();
    void closeFiles();
    void widenSelection();
    void moveSelectionUp();
    bool printDocument(bool oneOfCopies);

    RecordFile logFile;
    RecordFile bookFile;
    FileStamp loadedLog_, loadedBook_;
    QByteArray listedNames_;
    // The grid's entries as record numbers, for whom and from which file state.
    std::vector<qint64> listed_;
    QString listedUser_;
    FileStamp listedStamp_;
    qint64 listedLimit_ = -1;
    bool toldTooMany_ = false, toldManyUsers_ = false;
};

} // namespace pendrake
