#pragma once
#include <QDialog>

class Ui_ApScheduleTaskDialog;

// Collects one schedule: after a number of hours and minutes, start, pause or stop all
// downloads. The caller runs it modally and reads the public fields afterwards; the dialog
// stores and arms nothing itself.
class ApScheduleTaskDialog : public QDialog
{
    Q_OBJECT
public:
    enum ScheduleTaskOption {
        TurnOffAfterFinishOption = 0,
        TimedTaskOption = 1
    };

    // The dialog opens the same way whatever `option` holds: timed task chosen, the
    // turn-off choice hidden.
    ApScheduleTaskDialog(QWidget* parent, ScheduleTaskOption option);
    ~ApScheduleTaskDialog() override;

    ScheduleTaskOption scheduleOption = TurnOffAfterFinishOption;
    int cancelled = 1;
    // The supervisor's action code: 2 start, 3 pause, 4 stop all downloads.
    int timedAction = 0;
    int hours = 0;
    int minutes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_ok_pushButton_clicked();
    void on_cancel_pushButton_clicked();
    void on_turnoff_computer_radioButton_toggled(bool checked);
    void on_schedule_timedtask_radioButton_toggled(bool checked);

private:
    Ui_ApScheduleTaskDialog* ui;
};
