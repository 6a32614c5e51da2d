#pragma once
// Checks that a window shows its texts whole: each visible label, button, check box, radio
// button, group box title, combo box item, filled line edit, list item and header section
// is measured with the widget's own font against the room its style gives the text. A text
// that is wider than that room is cut or elided on the screen.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace TextFit {

inline QString withoutMnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

inline int textWidth(const QFontMetrics& metrics, const QString& text)
{
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = qMax(width, metrics.horizontalAdvance(line));
    return width;
}

inline QString describe(const QWidget* widget, const QString& text, int needed, int room)
{
    return QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(widget->objectName(), text).arg(needed).arg(room);
}

inline bool shown(const QWidget* widget, const QWidget* root)
{
    return widget->isVisibleTo(root) && widget->width() > 0;
}

inline void checkLabel(const QLabel* label, QStringList& faults)
{
    if (label->text().isEmpty() || (label->pixmap() && !label->pixmap()->isNull()))
        return;
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height() + 1)
            faults << describe(label, label->text(), needed, label->height()) + QStringLiteral(" (height)");
        return;
    }
    int needed = 0;
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        needed = int(document.idealWidth() + 0.999);
    } else {
        const QString text = label->buddy() ? withoutMnemonic(label->text()) : label->text();
        needed = textWidth(label->fontMetrics(), text);
    }
    const int indent = label->indent() > 0 ? label->indent() : 0;
    if (needed > room.width() - indent)
        faults << describe(label, label->text(), needed, room.width() - indent);
}

// A command link draws its title after its icon, without eliding, in a bold 9-point font
// unless its own font sets a size or weight: what the button's font sets is drawn.
inline void checkCommandLink(const QCommandLinkButton* link, QStringList& faults)
{
    QFont fallback = link->font();
    fallback.setBold(true);
    fallback.setPointSizeF(9.0);
    const QFont title = link->font().resolve(fallback);
    const int offset = (link->icon().isNull() ? 0 : link->icon().actualSize(link->iconSize()).width()) + 7 + 6;
    const int room = link->width() - offset - 4;
    const int needed = QFontMetrics(title).horizontalAdvance(withoutMnemonic(link->text()));
    if (needed > room)
        faults << describe(link, link->text(), needed, room);
}

inline void checkButton(const QAbstractButton* button, QStringList& faults)
{
    if (button->text().isEmpty())
        return;
    if (auto* link = qobject_cast<const QCommandLinkButton*>(button))
        return checkCommandLink(link, faults);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement element;
    if (qobject_cast<const QCheckBox*>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QPushButton*>(button))
        element = QStyle::SE_PushButtonContents;
    else
        return;
    const QRect contents = button->style()->subElementRect(element, &option, button);
    int needed = button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text()));
    if (!button->icon().isNull())
        needed += button->iconSize().width() + 4;
    // Push buttons draw their label inside the contents less the style's margin.
    const int margin = element == QStyle::SE_PushButtonContents ? 2 : 0;
    if (needed > contents.width() - margin)
        faults << describe(button, button->text(), needed, contents.width() - margin);
}

// The pixels from the start of `text`, laid out in `font`, to the right end of its last
// glyph's ink as the painter places it, which may reach past the text's bounding rectangle
// as font metrics give it.
inline int drawnWidth(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    qreal right = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        right = qMax(right, run.boundingRect().right());
    return int(std::ceil(right));
}

// The box wide enough for its title and contents, and the title's own room, into which the
// style draws it and outside of which it cuts it, wide enough for the title as it is drawn.
inline void checkGroupBox(const QGroupBox* box, QStringList& faults)
{
    if (box->title().isEmpty())
        return;
    const int needed = box->minimumSizeHint().width();
    if (needed > box->width())
        faults << describe(box, box->title(), needed, box->width());
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const int drawn = drawnWidth(box->font(), withoutMnemonic(box->title()));
    if (drawn > label.width())
        faults << describe(box, box->title(), drawn, label.width()) + QStringLiteral(" (its title's room)");
}

inline void checkComboBox(const QComboBox* combo, QStringList& faults)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                        combo);
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        int needed = combo->fontMetrics().horizontalAdvance(text);
        if (!combo->itemIcon(i).isNull())
            needed += combo->iconSize().width() + 4;
        if (needed > field.width())
            faults << describe(combo, text, needed, field.width());
    }
}

// A field is measured with a short value (an address, a number, a name); a long list scrolls
// inside its field by design.
inline void checkLineEdit(const QLineEdit* edit, QStringList& faults)
{
    if (edit->text().isEmpty() || edit->text().size() > 40 || edit->echoMode() != QLineEdit::Normal)
        return;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QMargins margins = edit->textMargins();
    const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                           .marginsRemoved(margins);
    // The line edit keeps two pixels on each side of its text.
    const int width = room.width() - 4;
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text());
    if (needed > width)
        faults << describe(edit, edit->text(), needed, width);
}

// Each item's text in the list's font, with the margins the style keeps beside it, against
// the rectangle the item is drawn in (a list of uniform item sizes takes that from one item
// for all) within the list's viewport.
inline void checkListWidget(const QListWidget* list, QStringList& faults)
{
    if (list->horizontalScrollBar()->isVisible())
        faults << QStringLiteral("%1: horizontal scroll bar").arg(list->objectName());
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        if (item->isHidden())
            continue;
        const QModelIndex index = list->model()->index(i, 0);
        const int needed = textWidth(list->fontMetrics(), item->text()) + 2 * margin;
        const int room = qMin(list->visualRect(index).width(), list->viewport()->width());
        if (needed > room)
            faults << describe(list, item->text(), needed, room);
    }
}

inline void checkHeader(const QHeaderView* header, QStringList& faults)
{
    const QAbstractItemModel* model = header->model();
    if (!model || !header->isVisible())
        return;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const QString text = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        QStyleOptionHeader option;
        option.initFrom(header);
        option.orientation = header->orientation();
        option.section = section;
        option.text = text;
        option.textAlignment = header->defaultAlignment();
        option.rect = header->orientation() == Qt::Horizontal ? QRect(0, 0, header->sectionSize(section), header->height())
                                                              : QRect(0, 0, header->width(), header->sectionSize(section));
        const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        const int needed = header->fontMetrics().horizontalAdvance(text);
        if (needed > label.width())
            faults << QStringLiteral("%1 section %2 \"%3\": needs %4 px, has %5")
                          .arg(header->parentWidget() ? header->parentWidget()->objectName() : QString())
                          .arg(section)
                          .arg(text)
                          .arg(needed)
                          .arg(label.width());
    }
}

// The cell at (row, column) of `view` shows its display text (and icon) whole.
inline QString cellFault(const QTableView* view, int row, int column)
{
    const QModelIndex index = view->model()->index(row, column);
    const QString text = index.data(Qt::DisplayRole).toString();
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    option.rect = view->visualRect(index);
    if (view->showGrid())
        option.rect.adjust(0, 0, -1, -1);
    option.text = text;
    option.features = QStyleOptionViewItem::HasDisplay;
    option.displayAlignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    const QVariant check = index.data(Qt::CheckStateRole);
    if (check.isValid()) {
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.checkState = Qt::CheckState(check.toInt());
    }
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    if (!icon.isNull()) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.icon = icon;
        const int small = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
        // The delegate draws the icon at its own size within the view's.
        option.decorationSize = icon.actualSize(view->iconSize().isValid() ? view->iconSize() : QSize(small, small));
    }
    const QRect room = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int needed = view->fontMetrics().horizontalAdvance(text);
    if (needed > room.width() - 2 * margin)
        return QStringLiteral("column %1 \"%2\": needs %3 px, has %4").arg(column).arg(text).arg(needed).arg(room.width() - 2 * margin);
    return QString();
}

// Every fault under `root` among the widgets it shows.
inline QStringList clipped(QWidget* root)
{
    QStringList faults;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (!shown(widget, root))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            checkLabel(label, faults);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            checkButton(button, faults);
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            checkComboBox(combo, faults);
        else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (!qobject_cast<QComboBox*>(edit->parentWidget()))
                checkLineEdit(edit, faults);
        } else if (auto* list = qobject_cast<QListWidget*>(widget))
            checkListWidget(list, faults);
        else if (auto* header = qobject_cast<QHeaderView*>(widget))
            checkHeader(header, faults);
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            checkGroupBox(box, faults);
    }
    return faults;
}

} // namespace TextFit
