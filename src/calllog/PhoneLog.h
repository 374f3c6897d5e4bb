#pragma once

#include "ModuleWindow.h"
#include "RecordFile.h"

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
    QToolButton* toolPicture(const char* name, const QString& word, const char* theme, int fallback,
                             int left);
    void reload();
    void FillLog();
    void openFiles();
    void closeFiles();
    void widenSelection();
    void moveSelectionUp();
    bool printDocument(bool oneOfCopies);

    RecordFile logFile;
    RecordFile bookFile;
};

} // namespace pendrake
