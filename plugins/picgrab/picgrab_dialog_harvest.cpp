// The page load and the harvest of its pictures.
#include "plugins/picgrab/picgrab_dialog.h"

#include "ui_picgrab_dialog.h"

#include "plugins/picgrab/picgrab_image_gate.h"

#include "plugins/picgrab/picgrab_names.h"
#include "plugins/picgrab/picgrab_remove_folder.h"
#include "plugins/picgrab/picgrab_thumbnail_engine.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>

using namespace ApPicgrabNames;

namespace {

// The harvest folder for now under the save folder: a real folder, directly inside the
// resolved save folder, never a link planted under that name. Empty when there is none.
QString makeHarvestFolder(const QString& saveFolder)
{
    // The save folder is resolved first so that the comparison below can work: the new folder's
    // canonical path equals `path` only when no link is left anywhere in it. A save folder that
    // does not exist resolves to an empty string.
    const QString resolvedSave = QFileInfo(saveFolder).canonicalFilePath();
    if (resolvedSave.isEmpty())
        return QString();
    const QString name = harvestFolderName(QDateTime::currentDateTime());
    const QString path = resolvedSave + QLatin1Char('/') + name;
    // The result of mkdir is not looked at, because it also fails when the folder is already
    // there, as after another harvest in the same second. The check below goes by what is on disk.
    QDir(resolvedSave).mkdir(name);
    const QFileInfo made(path);
    if (made.isSymLink() || !made.isDir() || made.canonicalFilePath() != path)
        return QString();
    return path;
}

} // namespace

void Dialog::on_todownload_download_pushButton_clicked()
{
    // One button both starts and cancels. stopDownload() leaves isDownloading alone, so it is
    // cleared here.
    if (isDownloading) {
        stopDownload();
        isDownloading = false;
        return;
    }
    const QString address = ui->todownload_webpageurl_lineEdit->text().trimmed();
    if (!isWebPageUrl(address)) {
        ui->todownload_info_label->setText(tr("Incorrect Web Page URL"));
        return;
    }
    isDownloading = true;
    startDownload(address);
}

void Dialog::on_todownload_webpageurl_lineEdit_returnPressed()
{
    on_todownload_download_pushButton_clicked();
}

void Dialog::startDownload(const QString& address)
{
    ui->todownload_info_label->setText(QString());
    ui->todownload_urls_label->hide();
    ui->todownload_loading_progressBar->setValue(0);
    ui->todownload_loading_progressBar->show();
    ui->todownload_download_pushButton->setText(tr("Cancel"));
    ui->todownload_webpageurl_lineEdit->setEnabled(false);
    // Percent escapes are decoded before the address is parsed, so "a%20b" and "a b" lead to the
    // same page.
    const QUrl url(QString::fromUtf8(QByteArray::fromPercentEncoding(address.toUtf8())), QUrl::TolerantMode);
    // Must be set before load(), since a finish that arrives while it is false is ignored. The
    // budget is emptied here too, so that the previous page's pixels and refused addresses do not
    // count against this one.
    m_loadActive = true;
    m_network->budget().reset();
    ui->downloadwebpage_webView->load(url);
}

void Dialog::stopDownload()
{
    // Cleared first: the finish that stopping reports belongs to no load of ours.
    m_loadActive = false;
    // True when the cancel arrives through the event handling inside harvest(). The loop there
    // cannot be left from here, so it is only asked to end, which it does before its next picture.
    if (m_harvesting)
        m_harvestStopped = true;
    ui->downloadwebpage_webView->stop();
    ui->todownload_loading_progressBar->hide();
    ui->todownload_urls_label->show();
    ui->todownload_download_pushButton->setText(tr("Download"));
    ui->todownload_webpageurl_lineEdit->setEnabled(true);
}

void Dialog::downloadwebpage_webView_loadProgressCallback(int progress)
{
    ui->todownload_loading_progressBar->setValue(progress);
}

void Dialog::downloadwebpage_webView_loadFinishedCallback(bool ok)
{
    // harvest() clears this flag as well, so one load is harvested at most once.
    if (!m_loadActive)
        return;
    if (m_harvesting) {
        // A new load finished while a stopped harvest ends its picture: run it afterwards.
        m_finishPending = true;
        m_pendingOk = ok;
        return;
    }
    harvest(ok);
    // A loop, because the harvest run here handles events too and another load may finish during
    // it. The flag is cleared before the call so that such a finish is not lost.
    while (m_finishPending) {
        m_finishPending = false;
        harvest(m_pendingOk);
    }
}

// The common end of a failed load, a harvest without a folder and a completed harvest. A cancelled
// one does not come here: stopDownload() and the button handler have already reset the same
// things.
void Dialog::finishLoad()
{
    ui->todownload_download_pushButton->setText(tr("Download"));
    ui->todownload_webpageurl_lineEdit->setEnabled(true);
    isDownloading = false;
}

void Dialog::harvest(bool ok)
{
    m_loadActive = false;
    ui->todownload_loading_progressBar->hide();
    ui->todownload_urls_label->show();
    if (!ok) {
        ui->todownload_info_label->setText(tr("Failed to load URL"));
        if (!isActiveWindow())
            showDownloadNotifyMessage(tr("Failed to load URL"));
        finishLoad();
        return;
    }

    QListWidget* list = ui->todownload_files_listWidget;
    // The old list and folder go before anything can return early, so a page without pictures does
    // not keep showing the previous harvest.
    list->clear();
    m_harvestFolder.clear();
    // Types and minimum sizes are read once, before the loop. Events are handled between pictures,
    // so a box changed meanwhile counts from the next harvest on.
    const QString types = extensionList(ui->todownload_jpg_checkBox->isChecked(), ui->todownload_gif_checkBox->isChecked(),
                                        ui->todownload_png_checkBox->isChecked(), ui->todownload_jpeg_checkBox->isChecked());
    const int edge = ui->todownload_scaleview_horizontalSlider->value();
    list->setIconSize(QSize(edge, edge));
    const int minWidth = ui->todownload_imageminwidth_spinBox->value();
    const int minHeight = ui->todownload_imageminheight_spinBox->value();

    // Finds the img elements of the main frame only; pictures in sub-frames or in style sheets are
    // not harvested.
    const QWebElementCollection pictures =
        ui->downloadwebpage_webView->page()->mainFrame()->findAllElements(QStringLiteral("img"));
    const int total = pictures.count();
    QString folder;
    // The folder is made only when the page has at least one img element.
    if (total > 0) {
        folder = makeHarvestFolder(QDir::toNativeSeparators(ui->todownload_savepath_lineEdit->text()));
        if (folder.isEmpty()) {
            finishLoad(); // nothing may be written outside the chosen folder
            return;
        }
        m_harvestFolder = folder;
    }

    // Set just around the loop, the one stretch of the harvest where events are handled and the
    // other slots can run in between.
    m_harvesting = true;
    m_harvestStopped = false;
    int saved = 0;
    qint64 thumbnailBytes = 0;
    const QUrl base = ui->downloadwebpage_webView->page()->mainFrame()->baseUrl();
    for (int i = 0; i < total && !m_harvestStopped; ++i) {
        QWebElement picture = pictures.at(i);
        const QString src = picture.attribute(QStringLiteral("src")).trimmed();
        const QString extension = extensionOf(src);
        if (extension.isNull() || !isWantedType(extension, types))
            continue;
        // The box as laid out on the page, not the file's own size. It is what the limits are
        // tested against and also the size the picture is saved in.
        const QRect box = picture.geometry();
        if (box.width() < minWidth || box.height() < minHeight || !isBoxWithinLimits(box.width(), box.height()))
            continue;
        // A relative src is resolved against the page's base address, because the gate records
        // refusals under full addresses.
        if (m_network->budget().wasRefused(base.resolved(QUrl(src))))
            continue; // too large to be decoded: the page shows an empty box
        const QString path = freeFilePath(folder, makeValidFileNameFromUrl(src, QDateTime::currentSecsSinceEpoch()));
        // The format follows the final file name, after cleaning and cutting. A GIF keeps its .gif
        // name but is written as PNG data.
        const QByteArray format = saveFormatFor(path, extension);
        if (format.isEmpty() || !ApPicgrabFiles::isDirectlyInside(path, folder))
            continue; // no writer for it, or a name that would leave the folder
        QPixmap rendered(box.size());
        // JPEG stores no transparency, so see-through parts need a white ground; the other formats
        // keep them transparent.
        const bool opaque = format == "jpg" || format == "jpeg";
        rendered.fill(opaque ? Qt::white : Qt::transparent);
        {
            // The painter lives in its own block so that it has finished with the pixmap before
            // the pixmap is saved.
            QPainter painter(&rendered);
            picture.render(&painter);
        }
        if (!rendered.save(path, format.constData())) {
            QFile::remove(path); // the name was free, so whatever is there is our broken write
            continue;
        }
        // Only a thumbnail stays; the rendering goes with this picture.
        auto* thumbnail = new ApThumbnailEngine(rendered, thumbnailBytes < ApThumbnailEngine::kHarvestBudgetBytes
                                                               ? ApThumbnailEngine::kMaxEdge
                                                               : ApThumbnailEngine::kSmallEdge);
        // At 4 bytes a pixel a 512 by 512 thumbnail counts 1 MiB, so after 256 of them the next
        // one is kept at 64 pixels at most.
        thumbnailBytes += thumbnail->keptBytes();
        auto* item = new QListWidgetItem;
        // The icon takes ownership of the engine, and the list takes ownership of the item below.
        item->setIcon(QIcon(thumbnail));
        item->setData(Qt::UserRole, path);
        list->addItem(item);
        ++saved;
        // The total counts every img element, skipped ones included, so a completed harvest may
        // well end at "(12/40)".
        ui->todownload_urls_label->setText(tr("Saved Images:") + QStringLiteral(" (%1/%2)").arg(saved).arg(total));
        // Lets the label repaint and the Cancel click arrive. stopDownload(), and even a new load
        // with its finish, can therefore run inside this call.
        QCoreApplication::processEvents();
    }
    // Cleared before the return below, so that a finish left pending can be harvested. After a
    // cancel finishLoad() must not run: a new load may already be under way, and its Cancel button
    // would be reset.
    m_harvesting = false;
    if (m_harvestStopped)
        return; // cancelled: the controls stay as the stop left them
    if (!isActiveWindow())
        showDownloadNotifyMessage(tr("Web Images Download Completed"));
    finishLoad();
}
