// Builds the images of the compiled-in resource set at build time: icons scaled from
// a free icon theme or painted here, the country flags copied from a flag set, and
// the GIFs written by our own encoder (Qt cannot write GIF).
//
// Usage: vorla_resgen <icon-theme-dir> <flags-dir> <qrc-file> <out-dir>
// Every file the qrc lists must exist in out-dir afterwards (the page sources are
// copied there beforehand); a missing one fails the build.

#include "gif_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QXmlStreamReader>
#include <QtMath>

#include <cmath>
#include <cstdio>

namespace {

// The three directories come from the command line. main() sets them before any builder runs,
// since the helpers below read them directly.
QString g_theme;
QString g_flags;
QString g_out;
QStringList g_errors;

// Records the problem and lets the work go on, so one run reports every failure it meets. A single
// entry is enough to make main() return 1.
void fail(const QString& message)
{
    g_errors << message;
}

QImage canvas(int w, int h)
{
    // A new QImage holds undefined pixels, so the fill is needed before anything is painted over
    // part of it.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Loads a theme icon ("category/name") from the smallest bitmap size that is at least
// as large as the box, and scales it to fit the box, centred.
QImage themeIcon(const QString& rel, int w, int h)
{
    // The sizes must stay in ascending order: the loop below stops at the first one that is large
    // enough.
    static const int sizes[] = {8, 16, 22, 24, 32, 48, 64, 96, 256, 512};
    // The longer side decides, so a 24x28 box looks for 28 and takes the 32 pixel bitmap if there
    // is one, else the 48.
    const int want = qMax(w, h);
    QString best;
    for (int s : sizes) {
        const QString p = QStringLiteral("%1/%2x%2/%3.png").arg(g_theme).arg(s).arg(rel);
        if (!QFileInfo::exists(p))
            continue;
        // Smaller bitmaps are remembered too. If the theme has none of the wanted size or above,
        // the largest one found is scaled up.
        best = p;
        if (s >= want)
            break;
    }
    QImage src(best);
    // The blank image has the requested size, so savePng() does not add a second error about its
    // dimensions.
    if (best.isEmpty() || src.isNull()) {
        fail(QStringLiteral("icon theme has no usable %1").arg(rel));
        return canvas(w, h);
    }
    // A square 32x32 source in a 24x28 box becomes 24x24. It is then drawn at (0, 2), which leaves
    // two clear rows above and below.
    src = src.convertToFormat(QImage::Format_ARGB32_Premultiplied)
              .scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.drawImage((w - src.width()) / 2, (h - src.height()) / 2, src);
    return img;
}

// Recolours the opaque parts of an image towards a colour, keeping its shading.
QImage tinted(QImage img, const QColor& colour, qreal strength)
{
    // SourceAtop paints where the image already has alpha and keeps that alpha, so the outline
    // survives. The opacity sets the mix: at 0.85 the result is 85 percent colour and 15 percent
    // original shading.
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.setOpacity(strength);
    p.fillRect(img.rect(), colour);
    return img;
}

// The program's own mark: a blue disc with a white arrow pointing down onto a bar.
QImage logo(int size)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Every coordinate is a fraction of the size, so the same drawing serves at 18, 42 and 48
    // pixels.
    const qreal s = size;
    // The gradient centre lies up and left of the middle, which makes the disc look lit from that
    // side.
    QRadialGradient g(QPointF(s * 0.35, s * 0.3), s * 0.75);
    g.setColorAt(0, QColor(0x6f, 0xb3, 0xf2));
    g.setColorAt(1, QColor(0x1a, 0x5f, 0xb4));
    // The outline is 1.5 pixels wide at size 48. At 18 the division would give about 0.56, so the
    // minimum of 1 applies.
    p.setPen(QPen(QColor(0x13, 0x49, 0x8a), qMax(1.0, s / 32)));
    p.setBrush(g);
    p.drawEllipse(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92));
    // The shaft spans 0.42 to 0.58 and the head 0.28 to 0.72. The bar below has the head's width
    // and starts 0.04 under the tip.
    QPainterPath arrow;
    arrow.moveTo(s * 0.42, s * 0.2);
    arrow.lineTo(s * 0.58, s * 0.2);
    arrow.lineTo(s * 0.58, s * 0.48);
    arrow.lineTo(s * 0.72, s * 0.48);
    arrow.lineTo(s * 0.5, s * 0.7);
    arrow.lineTo(s * 0.28, s * 0.48);
    arrow.lineTo(s * 0.42, s * 0.48);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    p.drawRoundedRect(QRectF(s * 0.28, s * 0.74, s * 0.44, s * 0.08), s * 0.03, s * 0.03);
    return img;
}

// Fills the whole w by h box: one side of the box is the base and the tip touches the middle of
// the opposite side. Callers that want a margin paint the result into a larger canvas.
QImage triangle(int w, int h, Qt::ArrowType direction, const QColor& colour)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    QPolygonF poly;
    switch (direction) {
    case Qt::UpArrow: poly << QPointF(0, h) << QPointF(w, h) << QPointF(w / 2.0, 0); break;
    case Qt::DownArrow: poly << QPointF(0, 0) << QPointF(w, 0) << QPointF(w / 2.0, h); break;
    case Qt::LeftArrow: poly << QPointF(w, 0) << QPointF(w, h) << QPointF(0, h / 2.0); break;
    // Right is the default case, so a direction not listed above also points right.
    default: poly << QPointF(0, 0) << QPointF(0, h) << QPointF(w, h / 2.0); break;
    }
    p.drawPolygon(poly);
    return img;
}

// Small bullet arrow: a triangle in a 6x6 box, slightly inset.
QImage bullet(bool up)
{
    QImage img = canvas(6, 6);
    QPainter p(&img);
    // The triangle is 4 pixels high and starts at row 1, which leaves one clear row above and one
    // below.
    p.drawImage(0, 1, triangle(6, 4, up ? Qt::UpArrow : Qt::DownArrow, QColor(0x55, 0x57, 0x53)));
    return img;
}

// Tab close button: a rounded box with a white cross; red while the mouse is over it.
QImage closeButton(bool over)
{
    QImage img = canvas(37, 14);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 14);
    g.setColorAt(0, over ? QColor(0xe8, 0x6a, 0x5c) : QColor(0xb8, 0xb8, 0xb8));
    g.setColorAt(1, over ? QColor(0xb3, 0x24, 0x18) : QColor(0x80, 0x80, 0x80));
    p.setPen(QPen(over ? QColor(0x8a, 0x1c, 0x12) : QColor(0x6a, 0x6a, 0x6a), 1));
    p.setBrush(g);
    // The half-pixel offset centres the 1 pixel outline on pixel middles. It then covers whole
    // pixels and its outer edge meets the 37x14 canvas exactly, where whole coordinates would blur
    // it.
    p.drawRoundedRect(QRectF(0.5, 0.5, 36, 13), 3, 3);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    // The strokes cross at (18.5, 7), the centre of the button.
    p.drawLine(QPointF(15, 3.5), QPointF(22, 10.5));
    p.drawLine(QPointF(22, 3.5), QPointF(15, 10.5));
    return img;
}

// Fold bar of a collapsible panel: a shaded strip with a fold chevron at its right end.
QImage foldBar(bool over)
{
    // Both states share one geometry and differ in colours alone, so swapping the images under the
    // mouse moves nothing.
    QImage img = canvas(120, 14);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 14);
    g.setColorAt(0, over ? QColor(0xf4, 0xf8, 0xfd) : QColor(0xf2, 0xf2, 0xf2));
    g.setColorAt(1, over ? QColor(0xc4, 0xd9, 0xf2) : QColor(0xd2, 0xd2, 0xd2));
    p.setPen(QPen(over ? QColor(0x7a, 0x9c, 0xc9) : QColor(0xa8, 0xa8, 0xa8), 1));
    p.setBrush(g);
    p.drawRect(QRectF(0.5, 0.5, 119, 13));
    p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The middle point is the highest, as y grows downwards, so the chevron points up.
    p.drawPolyline(QPolygonF() << QPointF(106, 8.5) << QPointF(110, 4.5) << QPointF(114, 8.5));
    return img;
}

// "First page" / "last page" mark: a bar beside a triangle.
QImage pageMark(bool begin)
{
    QImage img = canvas(7, 12);
    QPainter p(&img);
    const QColor c(0x44, 0x44, 0x44);
    // The 7 columns are split into 2 for the bar and 5 for the triangle. For the first page the
    // bar takes columns 0 and 1 and the triangle starts at 2; for the last page the order is
    // mirrored.
    p.fillRect(begin ? QRect(0, 1, 2, 10) : QRect(5, 1, 2, 10), c);
    p.drawImage(begin ? 2 : 0, 1, triangle(5, 10, begin ? Qt::LeftArrow : Qt::RightArrow, c));
    return img;
}

// A dot of 4 pixels across, centred at (3, 8) in a canvas that is much taller than the dot.
QImage toolBullet()
{
    QImage img = canvas(6, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x55, 0x57, 0x53));
    p.drawEllipse(QRectF(1, 6, 4, 4));
    return img;
}

// Draws a sine curve as a chain of short lines. With the pen width included it spans about 0.2 to
// 13.8 across and 0.9 to 10.1 down, so nothing is cut off at the 14x11 canvas edge.
QImage wave()
{
    QImage img = canvas(14, 11);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    for (int i = 0; i <= 26; ++i) {
        const qreal x = 1 + i * 0.46;
        // One period takes 13 steps, so the 26 steps make two full waves. The minus sign makes the
        // curve rise first.
        const qreal y = 5.5 - 3.8 * qSin(i * M_PI / 6.5);
        if (i == 0)
            path.moveTo(x, y);
        else
            path.lineTo(x, y);
    }
    p.setPen(QPen(QColor(0x34, 0x65, 0xa4), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    return img;
}

// Banner of the information dialog: a soft gradient with the program's mark and an
// information sign.
QImage infoBanner()
{
    QImage img = canvas(278, 133);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 133);
    g.setColorAt(0, QColor(0xfd, 0xfd, 0xfd));
    g.setColorAt(1, QColor(0xdc, 0xe6, 0xf2));
    p.fillRect(img.rect(), g);
    // The mark sits in the title strip beside the close image, and a few rules in the strip
    // under the buttons: the message area stays plain, so no text is ever drawn over them.
    p.drawImage(7, 2, logo(18));
    // The rules start at x 10 and end at 130, 100 and 70, four pixels apart. The half in 118.5
    // lets each 1 pixel line fill one row instead of smearing over two.
    p.setPen(QPen(QColor(0xb6, 0xc8, 0xde), 1));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(10, 118.5 + i * 4), QPointF(130 - i * 30, 118.5 + i * 4));
    return img;
}

// A globe turning about its vertical axis, one frame per step.
QVector<QImage> globeFrames(int size, int count)
{
    QVector<QImage> frames;
    const qreal c = size / 2.0;
    // One pixel is kept free around the disc for its outline: a size of 18 gives centre 9 and
    // radius 8.
    const qreal r = size / 2.0 - 1;
    for (int f = 0; f < count; ++f) {
        QImage img = canvas(size, size);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient g(QPointF(c - r * 0.35, c - r * 0.35), r * 1.6);
        g.setColorAt(0, QColor(0x9f, 0xcf, 0xf5));
        g.setColorAt(1, QColor(0x20, 0x6d, 0xc0));
        p.setPen(QPen(QColor(0x1a, 0x4f, 0x8c), 1));
        p.setBrush(g);
        p.drawEllipse(QPointF(c, c), r, r);
        p.setPen(QPen(QColor(255, 255, 255, 200), 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(c - r, c), QPointF(c + r, c));
        // A parallel halfway to the pole has 0.87 of the radius, the root of 1 - 0.5 * 0.5. Its
        // small height makes it look like a circle seen nearly edge-on.
        p.drawEllipse(QPointF(c, c - r * 0.5), r * 0.87, r * 0.12);
        p.drawEllipse(QPointF(c, c + r * 0.5), r * 0.87, r * 0.12);
        // 16 frames turn by 22.5 degrees each. The frame after the last would equal frame 0, so
        // the loop has no jump.
        const qreal turn = f * 2 * M_PI / count;
        // A patch of land on the near side shows the turning.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x4e, 0x9a, 0x06));
        // Each row is longitude and latitude in radians, then the radius as a fraction of the
        // globe's. A positive latitude lies below the middle. The last patch sits nearly opposite
        // the others, so land is still in view when those are behind.
        const qreal land[][3] = {{0.0, 0.2, 0.30}, {0.35, -0.25, 0.22}, {-0.3, 0.55, 0.2}, {2.6, -0.1, 0.32}};
        for (const auto& l : land) {
            const qreal lon = l[0] + turn;
            // The cosine is negative on the far side and near zero at the rim, where a patch would
            // be a sliver. The first patch is drawn at the centre in frame 0 and skipped in frame
            // 4, after a quarter turn.
            if (qCos(lon) <= 0.1)
                continue;
            const QPointF pt(c + r * qSin(lon) * qCos(l[1]), c + r * qSin(l[1]));
            // The width shrinks with the cosine while the height stays, so a patch narrows as it
            // nears the rim.
            p.drawEllipse(pt, r * l[2] * qCos(lon), r * l[2]);
        }
        p.setPen(QPen(QColor(255, 255, 255, 200), 0.9));
        p.setBrush(Qt::NoBrush);
        const qreal phase = std::fmod(turn, M_PI / 4);
        for (int m = 0; m < 4; ++m) {
            const qreal lon = phase + m * M_PI / 4;
            QPainterPath path;
            for (int k = 0; k <= 16; ++k) {
                const qreal lat = -M_PI / 2 + k * M_PI / 16;
                const QPointF pt(c + r * qSin(lon) * qCos(lat), c + r * qSin(lat));
                if (k == 0)
                    path.moveTo(pt);
                else
                    path.lineTo(pt);
            }
            p.drawPath(path);
        }
        frames << img;
    }
    return frames;
}

// Background strip of the offline page: light grey at the top fading to white.
QImage backgroundStrip()
{
    QImage img(1, 780, QImage::Format_ARGB32);
    for (int y = 0; y < 780; ++y) {
        // Integer steps from 228 to 255: row 0 gives 228, row 150 gives 241, row 299 gives 254,
        // and from row 300 on it is white. That makes 28 greys, few enough for the GIF palette to
        // keep them exactly.
        const int v = y < 300 ? 0xe4 + (0xff - 0xe4) * y / 300 : 0xff;
        img.setPixel(0, y, qRgb(v, v, v));
    }
    return img;
}

// Creates the missing parent directories of a file. It also succeeds when they exist already, so
// the save functions can call it each time.
bool ensureDir(const QString& file)
{
    return QDir().mkpath(QFileInfo(file).absolutePath());
}

// The caller states the size it expects, as a check on the painting code. A mismatch is recorded
// as an error, but the image is still written.
void savePng(const QString& rel, const QImage& img, int w, int h)
{
    const QString path = g_out + QLatin1Char('/') + rel;
    if (img.size() != QSize(w, h))
        fail(QStringLiteral("%1: painted at %2x%3").arg(rel).arg(img.width()).arg(img.height()));
    if (!ensureDir(path) || !img.save(path, "PNG"))
        fail(QStringLiteral("cannot write %1").arg(path));
}

// Has no size check like savePng(); writeGif() itself refuses frames that differ in size.
void saveGif(const QString& rel, const QVector<QImage>& frames, int delayCs)
{
    const QString path = g_out + QLatin1Char('/') + rel;
    if (!ensureDir(path) || !writeGif(path, frames, delayCs))
        fail(QStringLiteral("cannot write %1").arg(path));
}

// One row of the table below: file is relative to icons/, source is the theme path without the
// size directory and the .png ending, and w by h is the box the icon is fitted into.
struct ThemeRecipe {
    const char* file;
    int w;
    int h;
    const char* source;
};

// Icons taken from the theme, by target file and pixel size.
const ThemeRecipe kThemeIcons[] = {
    {"folders.png", 28, 28, "places/folder"},
    {"fullscreen.png", 28, 28, "legacy/view-fullscreen"},
    {"help.png", 28, 28, "legacy/help-browser"},
    {"home.png", 28, 28, "places/user-home"},
    {"new.png", 28, 28, "legacy/document-new"},
    {"open.png", 28, 28, "legacy/document-open"},
    {"options.png", 28, 28, "legacy/preferences-system"},
    {"tools.png", 28, 28, "legacy/applications-utilities"},
    {"trash.png", 28, 28, "places/user-trash"},
    {"update.png", 28, 28, "legacy/view-refresh"},
    {"cross.png", 14, 14, "legacy/window-close"},
    {"download.png", 14, 14, "legacy/go-down"},
    {"load.png", 14, 14, "emblems/emblem-synchronizing"},
    {"minus.png", 14, 14, "legacy/list-remove"},
    {"ok.png", 14, 14, "legacy/emblem-default"},
    {"plus.png", 14, 14, "legacy/list-add"},
    {"question.png", 14, 14, "legacy/dialog-question"},
    {"queue.png", 14, 14, "legacy/view-sort-ascending"},
    {"upload.png", 14, 14, "legacy/go-up"},
    {"archive.png", 20, 20, "mimetypes/package-x-generic"},
    {"audio.png", 20, 20, "mimetypes/audio-x-generic"},
    {"document.png", 20, 20, "mimetypes/x-office-document"},
    {"game.png", 20, 20, "legacy/applications-games"},
    {"software.png", 20, 20, "mimetypes/application-x-executable"},
    {"usercat.png", 20, 20, "places/folder"},
    {"video.png", 20, 20, "mimetypes/video-x-generic"},
    {"web.png", 20, 20, "mimetypes/text-html"},
    {"mime_exe.png", 18, 18, "mimetypes/application-x-executable"},
    {"mime_file.png", 18, 18, "mimetypes/text-x-generic"},
    {"search.png", 18, 18, "legacy/edit-find"},
    {"timer.png", 18, 18, "legacy/appointment-soon"},
    {"config_content.png", 28, 28, "legacy/emblem-documents"},
    {"config_diskcache.png", 28, 28, "devices/drive-harddisk"},
    {"config_network.png", 28, 28, "legacy/network-wired"},
    {"config_proxy.png", 24, 28, "places/network-server"},
    {"config_general.png", 26, 28, "legacy/preferences-desktop"},
    {"config_security.png", 22, 28, "legacy/security-high"},
    {"config_virusscan.png", 27, 28, "legacy/system-search"},
    {"failed.png", 16, 16, "legacy/dialog-error"},
    // Icons of the helper programs.
    {"hash.png", 32, 32, "legacy/dialog-password"},
    {"generate.png", 14, 14, "legacy/system-run"},
    {"down.png", 16, 16, "legacy/go-down"},
    {"info.png", 28, 28, "legacy/dialog-information"},
    {"warning.png", 16, 16, "legacy/dialog-warning"},
    {"encrypted.png", 14, 16, "legacy/changes-prevent"},
    {"folder_files.png", 32, 32, "places/folder-documents"},
    {"go.png", 24, 24, "legacy/go-next"},
    {"locked.png", 24, 32, "legacy/changes-prevent"},
    {"picture.png", 20, 16, "mimetypes/image-x-generic"},
    {"unlocked.png", 38, 35, "legacy/changes-allow"},
};

// Writes every generated image. Each target name here has to match a name in the qrc file: a
// listed image that nothing produces is reported at the end of main().
void buildIcons()
{
    const QString dir = QStringLiteral("icons/");
    for (const ThemeRecipe& r : kThemeIcons)
        savePng(dir + QLatin1String(r.file), themeIcon(QLatin1String(r.source), r.w, r.h), r.w, r.h);

    // These reuse theme icons that also appear untinted in the table, so the coloured version
    // needs its own file name.
    savePng(dir + QStringLiteral("warning_r.png"),
            tinted(themeIcon(QStringLiteral("legacy/dialog-warning"), 28, 28), QColor(0xcc, 0x00, 0x00), 0.55), 28, 28);
    savePng(dir + QStringLiteral("cross_blue.png"),
            tinted(themeIcon(QStringLiteral("legacy/window-close"), 14, 14), QColor(0x20, 0x4a, 0x87), 0.6), 14, 14);
    // The theme draws its media controls in pale grey; colour them so they read at a glance.
    const QColor green(0x4e, 0x9a, 0x06), slate(0x3d, 0x4f, 0x66), red(0xa4, 0x00, 0x00);
    // The three symbols are each needed in two sizes. Both rows of a symbol name the same colour,
    // so the pair stays alike.
    const struct {
        const char* file;
        int size;
        const char* source;
        QColor colour;
    } media[] = {
        {"start.png", 28, "legacy/media-playback-start", green},
        {"play.png", 18, "legacy/media-playback-start", green},
        {"pause.png", 28, "legacy/media-playback-pause", slate},
        {"paused.png", 14, "legacy/media-playback-pause", slate},
        {"stop.png", 28, "legacy/media-playback-stop", red},
        {"stopped.png", 14, "legacy/media-playback-stop", red},
    };
    for (const auto& m : media)
        savePng(dir + QLatin1String(m.file),
                tinted(themeIcon(QLatin1String(m.source), m.size, m.size), m.colour, 0.85), m.size, m.size);
    savePng(dir + QStringLiteral("bullet_down.png"), bullet(false), 6, 6);
    savePng(dir + QStringLiteral("bullet_up.png"), bullet(true), 6, 6);
    savePng(dir + QStringLiteral("close_btn.png"), closeButton(false), 37, 14);
    savePng(dir + QStringLiteral("closeover_btn.png"), closeButton(true), 37, 14);
    savePng(dir + QStringLiteral("fold.png"), foldBar(false), 120, 14);
    savePng(dir + QStringLiteral("foldover.png"), foldBar(true), 120, 14);
    savePng(dir + QStringLiteral("page_begin.png"), pageMark(true), 7, 12);
    savePng(dir + QStringLiteral("page_end.png"), pageMark(false), 7, 12);
    savePng(dir + QStringLiteral("floating_splash.png"), logo(42), 42, 42);
    savePng(dir + QStringLiteral("infodlg.png"), infoBanner(), 278, 133);
    savePng(dir + QStringLiteral("vorla.png"), logo(48), 48, 48);
    savePng(dir + QStringLiteral("tool_bullet.png"), toolBullet(), 6, 16);
    savePng(dir + QStringLiteral("unfold_arrow.png"), triangle(6, 11, Qt::RightArrow, QColor(0x55, 0x57, 0x53)), 6, 11);
    savePng(dir + QStringLiteral("wave.png"), wave(), 14, 11);
    // 16 frames of 8 hundredths of a second make one turn in 1.28 seconds.
    saveGif(dir + QStringLiteral("loading_globe.gif"), globeFrames(18, 16), 8);

    savePng(QStringLiteral("web/views/offline/warning.png"),
            themeIcon(QStringLiteral("legacy/dialog-warning"), 28, 28), 28, 28);
    // With a single frame the GIF carries no animation data, so the delay of 0 has no effect.
    saveGif(QStringLiteral("web/views/offline/bg.gif"), {backgroundStrip()}, 0);
}

// Flags are copied byte for byte; the set names Europe "europeanunion".
void copyFlags(const QStringList& listed)
{
    // The qrc list decides which flags are copied, so a new flag needs an entry there and a file
    // of that name in the flag set.
    const QString prefix = QStringLiteral("icons/flags/");
    for (const QString& rel : listed) {
        if (!rel.startsWith(prefix))
            continue;
        QString name = rel.mid(prefix.size());
        if (name == QLatin1String("eu.png"))
            name = QStringLiteral("europeanunion.png");
        const QString src = g_flags + QLatin1Char('/') + name;
        const QString dst = g_out + QLatin1Char('/') + rel;
        // QFile::copy() does not overwrite. Without the removal, a second build into the same
        // directory would fail on every flag.
        QFile::remove(dst);
        if (!ensureDir(dst) || !QFile::copy(src, dst))
            fail(QStringLiteral("cannot copy flag %1 to %2").arg(src, dst));
    }
}

// Returns the text of each file element in document order. On an unreadable or malformed file it
// records an error and returns what it has so far, which may be nothing, so callers need no check
// of their own.
QStringList qrcFiles(const QString& qrc)
{
    QFile f(qrc);
    QStringList files;
    if (!f.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read %1").arg(qrc));
        return files;
    }
    QXmlStreamReader xml(&f);
    // atEnd() also turns true after a parse error, so broken XML ends the loop and is reported
    // below.
    while (!xml.atEnd()) {
        // The element's text counts and an alias attribute is ignored. Trimming allows for line
        // breaks or spaces around the path inside the element.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("file"))
            files << xml.readElementText().trimmed();
    }
    if (xml.hasError())
        fail(QStringLiteral("%1: %2").arg(qrc, xml.errorString()));
    return files;
}

} // namespace

// Returns 2 for a wrong argument count, 1 if anything was recorded as failed and 0 otherwise, so a
// build step can rely on the exit code.
int main(int argc, char** argv)
{
    // Raster painting on QImage needs no platform plugin and no display.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's own name is the first entry, so four arguments make five.
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: vorla_resgen <icon-theme-dir> <flags-dir> <qrc-file> <out-dir>\n");
        return 2;
    }
    g_theme = args[1];
    g_flags = args[2];
    g_out = args[4];

    // Read once and used twice: to choose the flags and to check the finished directory.
    const QStringList listed = qrcFiles(args[3]);
    buildIcons();
    copyFlags(listed);
    // Has to run after both builders. It also covers listed files that neither of them makes,
    // which must have been put in place earlier.
    for (const QString& rel : listed) {
        if (!QFileInfo::exists(g_out + QLatin1Char('/') + rel))
            fail(QStringLiteral("listed but not produced: %1").arg(rel));
    }
    // The messages come out together at the end, in the order in which the failures happened.
    for (const QString& e : g_errors)
        std::fprintf(stderr, "vorla_resgen: %s\n", qPrintable(e));
    return g_errors.isEmpty() ? 0 : 1;
}
