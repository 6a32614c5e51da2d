/*
 * Hands one choice back through public fields instead of a dialog result. OK copies the widgets
 * into the fields and clears `cancelled`; Cancel and closing the window only set it, leaving the
 * other fields as they were. All three just hide the window, so the object and its fields outlive
 * the run.
 */
#include "widgets/ap_schedule_task_dialog.h"

#include "ui_ap_schedule_task_dialog.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QToolTip>

namespace {
// The first action's code; the codes below it are the power actions this dialog does not offer.
constexpr int firstTimedActionCode = 2;
}

ApScheduleTaskDialog::ApScheduleTaskDialog(QWidget* parent, ScheduleTaskOption)
    : QDialog(parent)
    , ui(new Ui_ApScheduleTaskDialog)
{
    ui->setupUi(this);
    ui->timer_label->installEventFilter(this);
    setWindowFlags(Qt::Tool);

    cancelled = 1;
    scheduleOption = TurnOffAfterFinishOption;
    timedAction = 0;
    hours = 0;
    minutes = 0;

    ui->turnoff_computer_radioButton->hide();
    // The order of the entries fixes the action codes: OK adds firstTimedActionCode to the index,
    // so "Pause all downloads" at index 1 becomes 3. Moving an entry changes what it does.
    ui->timedtasks_comboBox->addItem(tr("Start all downloads"));
    ui->timedtasks_comboBox->addItem(tr("Pause all downloads"));
    ui->timedtasks_comboBox->addItem(tr("Stop all downloads"));
    ui->timedtasks_comboBox->setCurrentIndex(0);
}

ApScheduleTaskDialog::~ApScheduleTaskDialog()
{
    delete ui;
}

void ApScheduleTaskDialog::on_ok_pushButton_clicked()
{
    if (ui->turnoff_computer_radioButton->isChecked()) {
        scheduleOption = TurnOffAfterFinishOption;
    } else if (ui->schedule_timedtask_radioButton->isChecked()) {
        scheduleOption = TimedTaskOption;
        timedAction = ui->timedtasks_comboBox->currentIndex() + firstTimedActionCode;
        hours = ui->hours_spinBox->value();
        minutes = ui->minutes_spinBox->value();
    }
    cancelled = 0;
    // Hiding ends a running exec(), but without accept() its result stays Rejected, so the caller
    // has to go by `cancelled`.
    hide();
}

void ApScheduleTaskDialog::on_cancel_pushButton_clicked()
{
    cancelled = 1;
    hide();
}

void ApScheduleTaskDialog::on_turnoff_computer_radioButton_toggled(bool checked)
{
    // The signal also comes when the button is switched off; that case leaves the widget as it is.
    if (checked)
        ui->timedtask_widget->setEnabled(false);
}

void ApScheduleTaskDialog::on_schedule_timedtask_radioButton_toggled(bool checked)
{
    if (checked)
        ui->timedtask_widget->setEnabled(true);
}

bool ApScheduleTaskDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->timer_label && event->type() == QEvent::Enter) {
        // Read each time the pointer enters; the tip does not tick while it is open.
        const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QToolTip::showText(QCursor::pos(), tr("Task will be started after the time expires.\nCurrent Time: ") + now);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Closing is a cancel; the dialog is only hidden, so the caller can still read it.
void ApScheduleTaskDialog::closeEvent(QCloseEvent* event)
{
    cancelled = 1;
    hide();
    event->ignore();
}

void ApScheduleTaskDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
