// Room for the dialog's texts: the form's sizes were chosen for shorter texts and another
// font, so the page list, the combo boxes and the address fields are widened where the
// language in force needs it. Sizes only grow.
#include "dialogs/config/ap_config_dialog.h"

#include "ui_ap_config_dialog.h"

#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

void growTo(QWidget* widget, int width)
{
    if (widget->maximumWidth() < width)
        widget->setMaximumWidth(width);
    if (widget->minimumWidth() < width)
        widget->setMinimumWidth(width);
}

// Width a line edit needs to show `sample` whole.
int lineEditWidth(const QLineEdit* edit, const QString& sample)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QMargins margins = edit->textMargins();
    // Two pixels of the line edit's own on each side of the text, and the cursor.
    const QSize text(edit->fontMetrics().horizontalAdvance(sample) + 4 + 2 + margins.left() + margins.right(),
                     edit->fontMetrics().height());
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).width();
}

} // namespace

void ApConfigDialog::fitTexts()
{
    // A container held to a fixed least width squeezes its contents below their own least
    // size once their texts grow: it gets the least size of its layout.
    for (QWidget* container : findChildren<QWidget*>()) {
        QLayout* layout = container->layout();
        if (layout && container->minimumWidth() > 0 && container->minimumWidth() < layout->minimumSize().width())
            container->setMinimumWidth(layout->minimumSize().width());
    }

    QListWidget* pages = ui->config_listWidget;
    growTo(pages, pages->sizeHintForColumn(0) + 2 * pages->spacing() + 2 * pages->frameWidth());
    pages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    for (QComboBox* combo : findChildren<QComboBox*>()) {
        if (combo->maximumWidth() < combo->sizeHint().width())
            growTo(combo, combo->sizeHint().width());
    }
    // The widest address an IP range can hold.
    const QString widestAddress = QStringLiteral("255.255.255.255");
    for (QLineEdit* edit : {ui->security_ipfrom_lineEdit, ui->security_ipto_lineEdit})
        growTo(edit, lineEditWidth(edit, widestAddress));
}
