/*
 * Drives the dialog through its widgets as a user would and reads back what it lists and saves. A
 * test makes image bytes to serve, types the page address, clicks Download and waits for the idle
 * state, then looks at the listed paths or the harvest folders. Widgets are found by object name,
 * so renaming one in the form stops the tests.
 */
#pragma once
// A picgrab window in-process with a page server on 127.0.0.1, and pictures made here.
#include "plugins/picgrab/picgrab_dialog.h"
#include "support/http_test_server.h"
#include "support/testutil.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace PicgrabTest {

inline QByteArray imageBytes(int w, int h, const char* format, QColor colour = QColor(200, 30, 30))
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer must be open for writing before save(). A format Qt cannot write leaves the array
    // empty.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A 1 x 1 red GIF: Qt writes no GIF.
inline QByteArray tinyGif()
{
    static const unsigned char gif[] = {
        'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xff, 0, 0, 0, 0, 0, 0x21, 0xf9, 4, 0, 0, 0, 0, 0,
        0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3b};
    // The length is passed because the data holds zero bytes, at which a plain C string would end.
    return QByteArray(reinterpret_cast<const char*>(gif), sizeof gif);
}

inline VorlaTest::HttpFileOptions typed(const QByteArray& type)
{
    VorlaTest::HttpFileOptions o;
    o.contentType = type;
    return o;
}

template <typename T>
T* child(QWidget* window, const char* name)
{
    T* w = window->findChild<T*>(QString::fromLatin1(name));
    // Ends the test program at once, so callers use the pointer without a null check.
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

inline QString saveFolder()
{
    return QDir::homePath() + QStringLiteral("/Vorla/web");
}

// Folders under the save folder, by name.
inline QStringList harvestFolders()
{
    return QDir(saveFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

inline void typeAddress(Dialog* d, const QString& address)
{
    auto* field = child<QLineEdit>(d, "todownload_webpageurl_lineEdit");
    // Clears the old address first; otherwise a second harvest would type into the earlier text.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, address);
}

inline bool isIdle(Dialog* d)
{
    return child<QPushButton>(d, "todownload_download_pushButton")->text() == QLatin1String("Download")
        && child<QLineEdit>(d, "todownload_webpageurl_lineEdit")->isEnabled();
}

// Clicks Download and waits until the window is idle again.
inline bool harvestPage(Dialog* d, const QString& address, int timeoutMs = 60000)
{
    typeAddress(d, address);
    QTest::mouseClick(child<QPushButton>(d, "todownload_download_pushButton"), Qt::LeftButton);
    // Still idle right after the click means nothing was started. Without this check the wait
    // below would succeed at once and pass for a finished harvest. A timeout also gives false.
    if (isIdle(d))
        return false; // the load did not start
    return VorlaTest::waitUntil([&] { return isIdle(d); }, timeoutMs);
}

inline QStringList listedPaths(Dialog* d)
{
    QStringList paths;
    auto* list = child<QListWidget>(d, "todownload_files_listWidget");
    // The path is kept in the item's user data, so the visible text plays no part.
    for (int i = 0; i < list->count(); ++i)
        paths << list->item(i)->data(Qt::UserRole).toString();
    return paths;
}

} // namespace PicgrabTest
