#pragma once
#include <QWidget>

class QLineEdit;
class QStyleOptionFrame;

// A line edit built from parts: this widget paints the frame and holds a frameless inner
// edit plus an optional widget on its left. While empty and unfocused it shows the grey
// placeholder as real text.
class ApExLineEdit : public QWidget
{
    Q_OBJECT

public:
    explicit ApExLineEdit(QWidget* parent = nullptr);
    ~ApExLineEdit() override;

    // The placeholder, translated in this one context, so every user compares the same text.
    static QString placeholderText();

    void setLeftWidget(QWidget* widget);
    QWidget* leftWidget() const;

    // Places the left widget and the inner edit inside the frame's contents rectangle.
    void updateGeometries();

    void initStyleOption(QStyleOptionFrame* option) const;
    QSize sizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

    void setInnerTextColor(const QColor& color);

    QWidget* leftSideWidget;
    QLineEdit* innerEdit;
};
