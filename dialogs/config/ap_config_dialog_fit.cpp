// Room for the dialog's texts: the form's sizes were chosen for shorter texts and another
// font, so the page list, the combo boxes and the address fields are widened where the
// language in force needs it. Each language starts again from the form's sizes, so a switch
// back to a language with shorter texts gives the room back.
#include "dialogs/config/ap_config_dialog.h"

#include "ui_ap_config_dialog.h"

#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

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

// A layout keeps the least size it last computed until a change in it arrives, and a change
// on a page that is not shown climbs one level at a time through posted events: every layout
// of the dialog computes its sizes again from the texts now in its widgets.
void refreshLayouts(QWidget* root)
{
    for (QLayout* layout : root->findChildren<QLayout*>())
        layout->invalidate();
}

} // namespace

void ApConfigDialog::growTo(QWidget* widget, int width)
{
    if (!formWidths.contains(widget))
        formWidths.insert(widget, {widget->minimumWidth(), widget->maximumWidth()});
    if (widget->maximumWidth() < width)
        widget->setMaximumWidth(width);
    if (widget->minimumWidth() < width)
        widget->setMinimumWidth(width);
}

void ApConfigDialog::fitTexts()
{
    for (auto it = formWidths.cbegin(); it != formWidths.cend(); ++it) {
        it.key()->setMinimumWidth(it.value().first);
        it.key()->setMaximumWidth(it.value().second);
    }

    // The page list gives all its items one size, which it takes from its last item once and
    // keeps: each item is given the size the widest text in force needs, and the list lays
    // them out again.
    QListWidget* pages = ui->config_listWidget;
    QSize widest;
    for (int row = 0; row < pages->count(); ++row) {
        pages->item(row)->setSizeHint(QSize());
        widest = widest.expandedTo(pages->sizeHintForIndex(pages->model()->index(row, 0)));
    }
    for (int row = 0; row < pages->count(); ++row)
        pages->item(row)->setSizeHint(widest);
    pages->doItemsLayout();
    growTo(pages, widest.width() + 2 * pages->spacing() + 2 * pages->frameWidth());
    pages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    for (QComboBox* combo : findChildren<QComboBox*>()) {
        // A combo box keeps the size hint of its first showing; its items have new texts now.
        const auto policy = combo->sizeAdjustPolicy();
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        combo->setSizeAdjustPolicy(policy);
        if (combo->maximumWidth() < combo->sizeHint().width())
            growTo(combo, combo->sizeHint().width());
    }
    // The widest address an IP range can hold.
    const QString widestAddress = QStringLiteral("255.255.255.255");
    for (QLineEdit* edit : {ui->security_ipfrom_lineEdit, ui->security_ipto_lineEdit})
        growTo(edit, lineEditWidth(edit, widestAddress));

    refreshLayouts(this);
    // A container held to a fixed least width squeezes its contents below their own least
    // size once their texts grow: it gets the least size of its layout, inner ones first.
    auto containers = findChildren<QWidget*>();
    std::reverse(containers.begin(), containers.end());
    for (QWidget* container : containers) {
        QLayout* layout = container->layout();
        const int formWidth = formWidths.value(container, {container->minimumWidth(), 0}).first;
        if (layout && formWidth > 0 && formWidth < layout->minimumSize().width())
            growTo(container, layout->minimumSize().width());
    }
}

void ApConfigDialog::fitSize()
{
    // The dialog takes its form's size again, or the least size its texts need.
    refreshLayouts(this);
    layout()->activate();
    resize(formSize.expandedTo(minimumSizeHint()));
}

void ApConfigDialog::directTitleBands()
{
    // Each page's title band shades from dark behind the white title to white at its far end.
    // A right-to-left layout puts the title at the right, so the shade turns with it.
    static const QRegularExpression ends(QStringLiteral("x1:\\s*([0-9.]+).*?x2:\\s*([0-9.]+)"));
    for (QWidget* band : findChildren<QWidget*>()) {
        const QString sheet = band->styleSheet();
        if (!sheet.contains(QLatin1String("qlineargradient")))
            continue;
        const QRegularExpressionMatch match = ends.match(sheet);
        if (!match.hasMatch())
            continue;
        const double start = match.captured(1).toDouble();
        const double end = match.captured(2).toDouble();
        if (start == end || (start > end) == isRightToLeft())
            continue;
        QString turned = sheet;
        turned.replace(match.capturedStart(2), match.capturedLength(2), match.captured(1));
        turned.replace(match.capturedStart(1), match.capturedLength(1), match.captured(2));
        band->setStyleSheet(turned);
    }
}
