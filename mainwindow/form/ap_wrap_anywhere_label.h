#pragma once
// A plain-text label whose lines break anywhere, also inside a long path, so that a text
// wider than its room shows whole on more lines instead of running past its edge. Its height
// follows its width, as a word-wrapped label's does.
#include <QLabel>

class ApWrapAnywhereLabel : public QLabel
{
public:
    explicit ApWrapAnywhereLabel(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int textFlags() const;
    QRect textRoom() const;
};
