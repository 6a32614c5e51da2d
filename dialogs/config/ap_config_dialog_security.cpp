// The Security page: peer-stream encryption and the blocked address ranges.
#include "dialogs/config/ap_config_dialog.h"

#include "dialogs/config/ap_config_store.h"
#include "engine/ap_session_settings.h"
#include "ui_ap_config_dialog.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

using namespace ApConfigStore;
namespace Sec = ApKeys::Config::Security;

namespace {
// Shown in both entry boxes after a reset and after a load with the block switched on.
const QString kAnyAddress = QStringLiteral("255.255.255.255");
// Joins the two ends of a stored range, as in "first&last". Lists already stored depend on it:
// with another separator each entry would come out as one part and be dropped on load.
const QChar kRangeSeparator = QLatin1Char('&');

// Four dot-separated groups of up to three digits, each at most 255; a group may be empty.
// The validator anchors the pattern, so it must match the whole text.
const QString kAddressPattern = QStringLiteral(
    "((1{0,1}[0-9]{0,2}|2[0-4]{1,1}[0-9]{1,1}|25[0-5]{1,1})\\.){3,3}"
    "(1{0,1}[0-9]{0,2}|2[0-4]{1,1}[0-9]{1,1}|25[0-5]{1,1})");

// The table returns null for a cell that was never filled; it reads as empty text here, so callers
// need no null check.
QString cellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

void appendRange(QTableWidget* table, const QString& first, const QString& last)
{
    // The old row count is the index of the new last row. The row must be inserted first, as
    // setItem needs an existing cell; the table then owns both items.
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, new QTableWidgetItem(first));
    table->setItem(row, 1, new QTableWidgetItem(last));
}
} // namespace

void ApConfigDialog::loadConfigSecurity(LoadMode mode)
{
    LoadingGuard guard(loading);

    if (mode == ResetMode) {
        ui->security_encryptdatastream_checkBox->setChecked(false);
        ui->security_baniprange_checkBox->setChecked(false);
        ui->security_bannediplist_tableWidget->setRowCount(0);
        ui->security_ipfrom_lineEdit->setText(kAnyAddress);
        ui->security_ipto_lineEdit->setText(kAnyAddress);
        ui->security_baniprange_widget->setEnabled(false);
        return;
    }

    if (!ipValidator) {
        // Made once, on the first load that is not a reset, and owned by the dialog, since a line
        // edit does not take over its validator. It only steers typing: unfinished text and empty
        // groups such as "1..2.3" can still stand in the box, so the add button checks the range
        // again.
        ipValidator = new QRegularExpressionValidator(QRegularExpression(kAddressPattern), this);
        ui->security_ipfrom_lineEdit->setValidator(ipValidator);
        ui->security_ipto_lineEdit->setValidator(ipValidator);
    }

    ApSettings settings;
    settings.beginGroup(key(Sec::Group));
    ui->security_encryptdatastream_checkBox->setChecked(intOr(settings, Sec::EncryptDataStreamFlag, 0) != 0);
    if (intOr(settings, Sec::BanIPRangeFlag, 0) != 0) {
        ui->security_baniprange_checkBox->setChecked(true);
        ui->security_baniprange_widget->setEnabled(true);
        // Clears the rows of an earlier load, which would otherwise appear twice.
        ui->security_bannediplist_tableWidget->setRowCount(0);
        if (has(settings, Sec::BannedIPRanges)) {
            // A list of one entry may come back from an INI file as a plain string; toStringList
            // turns that into a list of one.
            const QStringList ranges = settings.value(key(Sec::BannedIPRanges)).toStringList();
            for (const QString& entry : ranges) {
                // Skipping empty parts means "&last" or "first&" yields one part and is left out.
                // With three parts the third is ignored. The addresses themselves are not checked
                // here.
                const QStringList ends = entry.split(kRangeSeparator, Qt::SkipEmptyParts);
                if (ends.size() >= 2)
                    appendRange(ui->security_bannediplist_tableWidget, ends.at(0), ends.at(1));
            }
        }
        ui->security_ipfrom_lineEdit->setText(kAnyAddress);
        ui->security_ipto_lineEdit->setText(kAnyAddress);
    } else {
        ui->security_baniprange_checkBox->setChecked(false);
        // With the block off the stored list is not read, and the table keeps the rows it has.
        ui->security_baniprange_widget->setEnabled(false);
    }
    settings.endGroup();
}

void ApConfigDialog::saveConfigSecurity(LoadMode mode)
{
    {
        ApSettings settings;
        if (mode == ResetMode) {
            settings.remove(key(Sec::Group));
        } else {
            settings.beginGroup(key(Sec::Group));
            write(settings, Sec::EncryptDataStreamFlag, ui->security_encryptdatastream_checkBox->isChecked() ? 1 : 0);
            if (ui->security_baniprange_checkBox->isChecked()) {
                write(settings, Sec::BanIPRangeFlag, 1);
                QStringList ranges;
                const QTableWidget* table = ui->security_bannediplist_tableWidget;
                const int rows = table->rowCount();
                for (int row = 0; row < rows; ++row)
                    ranges << cellText(table, row, 0) + kRangeSeparator + cellText(table, row, 1);
                write(settings, Sec::BannedIPRanges, ranges);
            } else {
                // Switching the block off keeps the list for the next time it is switched on.
                write(settings, Sec::BanIPRangeFlag, 0);
            }
            settings.endGroup();
        }
    }
    securitySaved = true;
}

QString ApConfigDialog::unusableRangeText(const QString& first, const QString& last) const
{
    // All at once: what the user typed is put in as it is, never read for placeholders.
    return tr("\"%1\" to \"%2\" is not a range of IP addresses that can be blocked: \"%3\" and \"%4\" must be "
              "whole addresses, and \"%4\" must not be below \"%3\".")
        .arg(first, last, shownWords(ui->label_51), shownWords(ui->label_52));
}

// Returns the message for the first problem, or an empty string. With the block off nothing is
// checked, whatever the table holds.
QString ApConfigDialog::unusableSecurityValues() const
{
    if (!ui->security_baniprange_checkBox->isChecked())
        return QString();
    // The filter skips what it cannot use: such a range would block nothing.
    const QTableWidget* table = ui->security_bannediplist_tableWidget;
    if (table->rowCount() == 0)
        return tr("Please add a range of IP addresses to block with \"%1\", or untick \"%2\".")
            .arg(shownWords(ui->security_addiprange_pushButton), shownWords(ui->security_baniprange_checkBox));
    // Rows are checked again although the add button did so, because those loaded from the
    // settings went into the table unchecked.
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString first = cellText(table, row, 0);
        const QString last = cellText(table, row, 1);
        if (!ApSessionSettings::usableBannedRange(first, last))
            return unusableRangeText(first, last);
    }
    return QString();
}

void ApConfigDialog::on_security_addiprange_pushButton_clicked()
{
    const QString first = ui->security_ipfrom_lineEdit->text();
    const QString last = ui->security_ipto_lineEdit->text();
    // On refusal the entry boxes keep their text for correction, the table stays as it is and
    // reactModify is not called.
    if (!ApSessionSettings::usableBannedRange(first, last)) {
        showInfoDialog(unusableRangeText(first, last), 1);
        return;
    }
    appendRange(ui->security_bannediplist_tableWidget, first, last);
    reactModify(SecurityCategory);
}

void ApConfigDialog::on_security_removeiprange_pushButton_clicked()
{
    // Only the row of the first selected cell goes. Its number is read before removeRow, which
    // deletes that row's items and leaves their pointers in this list dangling.
    const QList<QTableWidgetItem*> selected = ui->security_bannediplist_tableWidget->selectedItems();
    if (!selected.isEmpty())
        ui->security_bannediplist_tableWidget->removeRow(selected.first()->row());
    reactModify(SecurityCategory);
}

void ApConfigDialog::on_security_bannediplist_tableWidget_itemSelectionChanged()
{
    if (!ui->security_bannediplist_tableWidget->selectedItems().isEmpty())
        ui->security_removeiprange_pushButton->setEnabled(true);
}

void ApConfigDialog::on_security_baniprange_checkBox_stateChanged(int state)
{
    // Runs during a load too, but only when the tick changes; hence the load sets the enabled
    // state itself.
    ui->security_baniprange_widget->setEnabled(state == Qt::Checked);
    reactModify(SecurityCategory);
}

void ApConfigDialog::on_security_encryptdatastream_checkBox_stateChanged(int)
{
    reactModify(SecurityCategory);
}
