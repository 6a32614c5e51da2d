#pragma once
// Framed bar that shows which parts of a download are present: torrent pieces, the pieces
// peers can supply, or the slices of an HTTP or FTP file, with the share done in the middle.
#include <QColor>
#include <QPixmap>
#include <QVector>
#include <QWidget>

#include "widgets/ap_slice_map.h"

#include <libtorrent/fwd.hpp>

#include <cstdint>

#include <vector>

class ApSliceProgressBar : public QWidget
{
    Q_OBJECT
public:
    // With fixedSize the bar is width × height; otherwise only the height is fixed and the
    // width comes from the layout or the table cell.
    ApSliceProgressBar(int width, int height, int fontPointSize, int decimals, bool fixedSize,
                       bool showPercentage, bool boldText, QWidget* parent = nullptr);
    ~ApSliceProgressBar() override;

    // The done-column colour applies from the next map, the complete colour from the next paint.
    void setSliceColor(const QColor& slice, const QColor& full);
    // A set bit is a present piece; also takes a torrent's or a peer's typed piece bitfield.
    void setSliceBar(const lt::bitfield& pieces);
    // One value per part; a value above 0 counts as done (slice states, availability counts).
    void setSliceBar(const std::vector<int>& slices);
    void setFullSliceBar();
    void clearSliceBar();

    // Read-only views of what the bar shows.
    QString progressText() const;
    int mapColumnCount() const { return columnCount; }
    // Columns whose whole group is present.
    int mapDoneColumnCount() const { return doneColumns; }
    bool isFull() const { return fullBar; }
    QSize mapPictureSize() const { return slicePixmap.size(); }

    // Draw the percentage; when off the bar shows "+". The task views switch it on directly.
    bool showPercentage;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setColumns(const ApSliceMap::Columns& columns);
    void drawBackground();
    void drawSliceBar();
    void drawProgressText();

    int fontPointSize;
    int decimals;
    bool fixedSize;
    bool fullBar = false;
    bool boldText;
    QColor sliceColor{0, 147, 0};
    QColor fullColor{0, 147, 0};
    QPixmap slicePixmap;
    int doneColumns = 0;
    int columnCount = 0;
    std::int64_t heldParts = 0;
    std::int64_t totalParts = 0;
};
