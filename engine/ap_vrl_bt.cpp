/*
 * Carries one BitTorrent task from its input to a running torrent in the libtorrent session and
 * out again. startDownload adds the torrent paused. A torrent file is named first and goes
 * straight on to startDownloadImpl; a magnet link or info hash is added with no file wanted and
 * waits for takeMetadata, which checks the target path, names the files, runs the same
 * startDownloadImpl and rewrites the stored record as a torrent-file task. The handle is published
 * through setHandle, and an invalid one means no torrent. stopDownload withdraws it before
 * removing the torrent, with its files if asked.
 */
#include "engine/ap_vrl_bt.h"

#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "core/ap_utilities.h"
#include "core/ap_wchar_lib.h"
#include "engine/ap_torrent_data.h"
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_manager.h"
#include "engine/net/ap_failure_reason.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

#include <libtorrent/add_torrent_params.hpp>
#include <libtorrent/announce_entry.hpp>
#include <libtorrent/entry.hpp>
#include <libtorrent/error_code.hpp>
#include <libtorrent/magnet_uri.hpp>
#include <libtorrent/read_resume_data.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/torrent_flags.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

using namespace ApGlobals::Vrl;

namespace {

// Moves a task's state from the transfer's side. A pause, completion, failure or removal the
// supervisor has set meanwhile stays: a deleted task must not come back as downloading.
void moveTaskState(ApGlobals::ApAtomic<int>& state, int to)
{
    // The loop relies on a failed exchange putting the value it found into current: the new value
    // is then tested again, so a pause set between the load and the exchange is kept.
    int current = state.load();
    while (current != StatePaused && current != StateCompleted && current != StateFailed
           && current != StateRemoved && current != StateRemovedWithFiles) {
        if (state.compareExchange(current, to))
            return;
    }
}

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isBase32Digit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '2' && c <= '7');
}

int hexValue(char c)
{
    // Expects a character that isHexDigit has accepted; anything else would give a meaningless
    // number.
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

// 40 hexadecimal digits into the 20-byte hash; false for anything else.
bool parseInfoHash(const std::string& text, lt::sha1_hash& hash)
{
    if (text.size() != 40 || !std::all_of(text.begin(), text.end(), isHexDigit))
        return false;
    char bytes[20];
    // Two digits make one byte, the high half first: "1f" is 1 * 16 + 15 = 31.
    for (int i = 0; i < 20; ++i)
        bytes[i] = static_cast<char>(hexValue(text[size_t(2 * i)]) * 16 + hexValue(text[size_t(2 * i + 1)]));
    hash = lt::sha1_hash(bytes);
    return true;
}

bool isBtihArgument(const QString& argument)
{
    const int eq = argument.indexOf(QLatin1Char('='));
    // The value is percent-decoded before the comparison, so "xt=urn%3Abtih%3A..." counts as well.
    // Hashes of another kind do not match and stay in the link.
    return eq >= 0 && argument.left(eq) == QLatin1String("xt")
           && QUrl::fromPercentEncoding(argument.mid(eq + 1).toUtf8()).startsWith(QLatin1String("urn:btih:"));
}

// The link without the "urn:btih:" arguments after the first: the first names the torrent,
// as the link's checks read it, where the library would take the last.
std::string withFirstInfoHashOnly(const std::string& uri)
{
    const QString link = QString::fromUtf8(uri.data(), int(uri.size()));
    const int question = link.indexOf(QLatin1Char('?'));
    if (question < 0)
        return uri;
    QStringList kept;
    bool hashSeen = false;
    // "magnet:?xt=urn:btih:A&dn=x&xt=urn:btih:B" becomes "magnet:?xt=urn:btih:A&dn=x". The other
    // arguments keep their order and their encoding, since decoded text is used for the test
    // alone.
    for (const QString& argument : link.mid(question + 1).split(QLatin1Char('&'))) {
        if (isBtihArgument(argument)) {
            if (hashSeen)
                continue;
            hashSeen = true;
        }
        kept << argument;
    }
    return (link.left(question + 1) + kept.join(QLatin1Char('&'))).toUtf8().toStdString();
}

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

} // namespace

ApVrlBt::ApVrlBt() = default;

ApVrlBt::~ApVrlBt() = default;

std::string ApVrlBt::usableMagnetInfoHash(const std::string& uri)
{
    // Gives the hash as the link spells it, 40 hexadecimal or 32 base32 digits, neither decoded
    // nor changed in case. An empty result means the link has no usable one.
    const std::string prefix = "magnet:?";
    if (uri.compare(0, prefix.size(), prefix) != 0)
        return {};
    const QString query = QString::fromUtf8(uri.data() + prefix.size(), int(uri.size() - prefix.size()));
    const QStringList arguments = query.split(QLatin1Char('&'));
    for (const QString& argument : arguments) {
        const int eq = argument.indexOf(QLatin1Char('='));
        if (eq < 0 || argument.left(eq) != QLatin1String("xt"))
            continue;
        const std::string value = QUrl::fromPercentEncoding(argument.mid(eq + 1).toUtf8()).toStdString();
        const std::string btih = "urn:btih:";
        if (value.compare(0, btih.size(), btih) != 0)
            continue;
        const std::string hash = value.substr(btih.size());
        if (hash.size() == 40 && std::all_of(hash.begin(), hash.end(), isHexDigit))
            return hash;
        if (hash.size() == 32 && std::all_of(hash.begin(), hash.end(), isBase32Digit))
            return hash;
        // A malformed first hash ends the search even if a good one follows, because
        // withFirstInfoHashOnly passes just the first to the library. Going on here would approve
        // a hash that is never used.
        return {};
    }
    return {};
}

QString ApVrlBt::singlePathComponent(const QString& name)
{
    // Both kinds of slash separate, so "a\b/c.txt" gives "c.txt", and a name ending in a slash
    // gives an empty string.
    QString last = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).section(QLatin1Char('/'), -1);
    last.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]")));
    // Cut on a character boundary (never inside a surrogate pair) to what a file system takes.
    while (last.toUtf8().size() > MaxComponentBytes) {
        last.chop(1);
        if (!last.isEmpty() && last.at(last.size() - 1).isHighSurrogate())
            last.chop(1);
    }
    // Tested last, because removing control characters can turn a harmless-looking name into "..".
    // Callers take the empty result as no usable name.
    if (last == QLatin1String(".") || last == QLatin1String(".."))
        return QString();
    return last;
}

std::shared_ptr<lt::torrent_info> ApVrlBt::loadTorrentFile(const std::string& path, lt::error_code& ec)
{
    lt::load_torrent_limits limits;
    // The size limit makes the library refuse an oversized file instead of reading it into memory.
    limits.max_buffer_size = MaxTorrentFileSize;
    try {
        return std::make_shared<lt::torrent_info>(path, limits);
    } catch (const lt::system_error& error) {
        // This constructor reports failure by throwing; callers get a null pointer and the reason
        // in ec. On success ec is left as it was.
        ec = error.code();
        return {};
    }
}

bool ApVrlBt::isSafePathComponent(const QString& name)
{
    // Refuses what singlePathComponent would repair: nothing is cut or replaced here, and the same
    // byte limit applies.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.toUtf8().size() > MaxComponentBytes)
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || isControl(c);
    });
}

void ApVrlBt::applyNewFileNames(lt::torrent_info& info, const QHash<int, QString>& newNames)
{
    const lt::file_storage& files = info.files();
    for (const lt::file_index_t i : files.file_range()) {
        const int index = static_cast<int>(i);
        if (!newNames.contains(index))
            continue;
        // The new name is reduced to one component, so a renamed file stays in its folder:
        // "Pack/a.mkv" with the new name "b.mkv" becomes "Pack/b.mkv". If nothing usable is left,
        // the torrent's own name stays.
        const QString name = singlePathComponent(newNames.value(index));
        if (name.isEmpty())
            continue;
        const std::string current = files.file_path(i);
        const std::string::size_type slash = current.rfind('/');
        const std::string parent = slash == std::string::npos ? std::string() : current.substr(0, slash + 1);
        info.rename_file(i, parent + utf8(name));
    }
}

void ApVrlBt::nameFiles(lt::torrent_info& info, const QHash<int, QString>& newNames, const QString& fallback)
{
    // The user's names go in first. In a torrent of a single file without a folder the file name
    // is also the top component, so the new name then passes the check below as well.
    applyNewFileNames(info, newNames);
    const lt::file_storage& files = info.files();
    for (const lt::file_index_t i : files.file_range()) {
        const std::string path = files.file_path(i);
        const std::string::size_type slash = path.find('/');
        // Without a slash the whole path is the top component, as substr then runs to the end.
        const std::string top = path.substr(0, slash);
        const std::string named = utf8(ApUtilities::fileNameFromOutside(fromUtf8(top), fallback));
        // Just the top component is exchanged and the rest is put back behind it: "Pack/sub/a.txt"
        // turns into the checked name followed by "/sub/a.txt".
        if (named != top)
            info.rename_file(i, named + (slash == std::string::npos ? std::string() : path.substr(slash)));
    }
}

QString ApVrlBt::dataName(const lt::torrent_info& info, const QHash<int, QString>& newNames, const QString& fallback)
{
    // Renaming happens on a copy, so the caller's torrent keeps its names.
    lt::torrent_info named(info);
    nameFiles(named, newNames, fallback);
    const lt::file_storage& files = named.files();
    if (files.num_files() == 0)
        return ApUtilities::fileNameFromOutside(fromUtf8(info.name()), fallback);
    // The first file stands for the torrent: "Pack/a.txt" gives "Pack", the folder its files
    // share, and a lone "a.txt" gives "a.txt".
    const std::string path = files.file_path(lt::file_index_t(0));
    return fromUtf8(path.substr(0, path.find('/')));
}

QString ApVrlBt::downloadsFolder() const
{
    const ApVrlDownloadTaskThread* thread = task ? task->thread : nullptr;
    const QString data = (thread && thread->initDoc) ? thread->initDoc->dataFolder : QString();
    return data + QStringLiteral("/downloads");
}

QString ApVrlBt::saveFolder() const
{
    // The save path names the data itself, so "/d/Pack" splits into the folder "/d" here and the
    // name "Pack" in storedName. Both need a task.
    return QFileInfo(QDir::fromNativeSeparators(task->savePath)).absolutePath();
}

QString ApVrlBt::storedName() const
{
    return QFileInfo(QDir::fromNativeSeparators(task->savePath)).fileName();
}

void ApVrlBt::fail(const char* what, const QString& detail)
{
    qWarning("BitTorrent task %s: %s: %s", qPrintable(task ? task->taskKey : QString()), what, qPrintable(detail));
    // Goes through moveTaskState, so an error that arrives after a pause or a removal is logged
    // but does not replace that state.
    if (task)
        moveTaskState(task->state, StateFailed);
}

void ApVrlBt::startDownload()
{
    // Later steps use task, params and session without asking again.
    if (!task || !task->params || !task->params->session) {
        fail("cannot start", QStringLiteral("no BitTorrent session"));
        return;
    }
    // Many libtorrent calls throw when something goes wrong; caught here, that ends in a failed
    // task rather than leaving the thread.
    try {
        const QString folder = saveFolder();
        lt::add_torrent_params params;
        params.save_path = utf8(folder);

        if (task->btInputKind == BtTorrentFile) {
            lt::error_code ec;
            auto info = loadTorrentFile(utf8(task->torrentInput), ec);
            if (!info) {
                fail("unusable torrent file", fromUtf8(ec.message()));
                return;
            }
            // Named before the torrent is added, so the library knows no other names. Setting
            // aside has to follow, because it looks on the disk for the final names.
            nameFiles(*info, task->newFileNames, storedName());
            ApTorrentData::setSkippedFilesAside(*info, task->ignoredFiles.snapshot(), folder);

            // Resume data that cannot be read counts as none: the torrent is checked instead.
            bool resumed = false;
            const QString resumePath = downloadsFolder() + QLatin1Char('/') + task->taskKey + QStringLiteral(".vrlbtr");
            if (QFileInfo(resumePath).isFile()) {
                const std::string resumeName = utf8(resumePath);
                std::vector<char> bytes(static_cast<size_t>(ap_wchar_lib::file_size(resumeName)));
                ap_wchar_lib::ifstream_bin_read(resumeName, bytes, int(bytes.size()));
                lt::error_code rec;
                lt::add_torrent_params fromResume = lt::read_resume_data(bytes, rec);
                if (rec) {
                    qWarning("BitTorrent task %s: resume data ignored: %s", qPrintable(task->taskKey),
                             rec.message().c_str());
                } else {
                    params = std::move(fromResume);
                    // The resume data replaces all parameters, the folder it was saved with
                    // included, so the task's current folder is put back.
                    params.save_path = utf8(folder);
                    resumed = true;
                }
            }
            // The torrent info loaded above carries the adjusted file names and is used with or
            // without resume data.
            params.ti = info;
            // A torrent another task already holds is refused: two tasks never share a handle.
            params.flags |= lt::torrent_flags::paused;
            // While auto-managed, the session's queue could start the torrent before its file
            // priorities are set. startDownloadImpl hands it over once it is ready.
            params.flags &= ~lt::torrent_flags::auto_managed;
            params.flags |= lt::torrent_flags::duplicate_is_error;

            addTorrent(params);
            // A second try from plain parameters, so unusable resume data costs a recheck and not
            // the task. When the torrent itself is refused, for instance as a duplicate, this
            // fails too and the check below reports it.
            if (!handle.is_valid() && resumed) {
                lt::add_torrent_params fallback;
                fallback.ti = info;
                fallback.save_path = utf8(folder);
                fallback.flags |= lt::torrent_flags::paused;
                fallback.flags &= ~lt::torrent_flags::auto_managed;
                fallback.flags |= lt::torrent_flags::duplicate_is_error;
                qWarning("BitTorrent task %s: resume data rejected, adding without it", qPrintable(task->taskKey));
                addTorrent(fallback);
            }
            if (!handle.is_valid()) {
                fail("torrent not added", task->torrentInput);
                return;
            }
            startDownloadImpl();
        } else if (task->btInputKind == BtMagnetLink) {
            const std::string uri = utf8(task->torrentInput.trimmed());
            if (usableMagnetInfoHash(uri).empty()) {
                qWarning("BitTorrent task %s: magnet link without a usable \"xt\"", qPrintable(task->taskKey));
                return;
            }
            QDir().mkpath(folder);
            params.flags |= lt::torrent_flags::paused;
            // Auto-managed from the start, unlike a torrent file: the session has to run the
            // torrent before peers can deliver its metadata.
            params.flags |= lt::torrent_flags::auto_managed;
            params.flags |= lt::torrent_flags::duplicate_is_error;
            // No file is wanted until the metadata has come and the files have the names they
            // are saved under (takeMetadata): nothing lands under the torrent's own name.
            params.flags |= lt::torrent_flags::default_dont_download;
            addMagnetUri(params, uri);
            if (!handle.is_valid())
                return;
            applyStateStep();
        } else if (task->btInputKind == BtInfoHash) {
            lt::sha1_hash hash;
            // Checked before the folder is made, so a bad hash leaves nothing on the disk.
            // Surrounding blanks are allowed; base32 is not accepted here, unlike in a magnet
            // link.
            if (!parseInfoHash(utf8(task->torrentInput.trimmed()), hash)) {
                fail("not a 40-digit info hash", task->torrentInput);
                return;
            }
            QDir().mkpath(folder);
            // With nothing but the hash there are no trackers and no names; as with a magnet link,
            // the files wait for takeMetadata.
            params.info_hashes.v1 = hash;
            params.flags |= lt::torrent_flags::paused;
            params.flags |= lt::torrent_flags::auto_managed;
            params.flags |= lt::torrent_flags::duplicate_is_error;
            params.flags |= lt::torrent_flags::default_dont_download;
            addTorrent(params);
            if (!handle.is_valid()) {
                fail("torrent not added", task->torrentInput);
                return;
            }
            applyStateStep();
        } else {
            fail("unknown BitTorrent input", QString::number(task->btInputKind));
            return;
        }
        // Reached by every kind of input once its torrent has been added; the rate limits need no
        // metadata.
        applyTorrentLimits();
    } catch (const std::exception& e) {
        fail("start failed", QString::fromLocal8Bit(e.what()));
    }
}

void ApVrlBt::addTorrent(lt::add_torrent_params& params)
{
    lt::error_code ec;
    const lt::torrent_handle added = task->params->session->add_torrent(params, ec);
    if (ec)
        qWarning("BitTorrent task %s: add_torrent: %s", qPrintable(task->taskKey), ec.message().c_str());
    // An error publishes an invalid handle, so callers find out through handle.is_valid() and no
    // earlier handle stays visible.
    setHandle(ec ? lt::torrent_handle() : added);
}

void ApVrlBt::addMagnetUri(lt::add_torrent_params& params, const std::string& uri)
{
    // The copy already holds the folder and the flags, and the link adds its hash, name and
    // trackers. The caller's parameters stay unchanged.
    lt::add_torrent_params copy = params;
    lt::error_code ec;
    lt::parse_magnet_uri(withFirstInfoHashOnly(uri), copy, ec);
    if (ec) {
        qWarning("BitTorrent task %s: magnet link not usable: %s", qPrintable(task->taskKey), ec.message().c_str());
        setHandle(lt::torrent_handle());
        return;
    }
    addTorrent(copy);
}

void ApVrlBt::applyStateStep()
{
    state = 1;
    if (torrentHeldAtIntake(task->savedState)) {
        // Leaving auto-management comes before the pause; otherwise the session's queue could
        // resume the torrent.
        handle.unset_flags(lt::torrent_flags::auto_managed);
        handle.pause();
        // A held task goes back to the state it was saved with instead of showing as downloading.
        moveTaskState(task->state, task->savedState);
    } else {
        moveTaskState(task->state, StateDownloading);
    }
}

void ApVrlBt::applyTorrentLimits()
{
    if (!handle.is_valid())
        return;
    // For the library -1 means no limit of the torrent's own; the session's limits still hold.
    handle.set_max_connections(-1);
    handle.set_max_uploads(-1);
    // The share ratio has no per-torrent setting in the library: it stays in the record only.
    handle.set_upload_limit(task->uploadLimit);
    handle.set_download_limit(task->downloadLimit);
}

void ApVrlBt::startDownloadImpl()
{
    if (!handle.is_valid())
        return;
    const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file();
    // A magnet link or info hash has no torrent info until its metadata has come, and the steps
    // below all need the file list.
    if (!info || !info->is_valid())
        return;

    const int pieceLength = info->piece_length();
    // The extra piece covers what the division drops: a chunk of 300 KiB with pieces of 256 KiB
    // gives 1 + 1 = 2. It also helps when a file begins in the middle of a piece.
    task->headerPieceCount = pieceLength > 0 ? task->params->previewChunk / pieceLength + 1 : 0;

    ApVrlManager* manager = task->thread ? task->thread->manager : nullptr;
    const lt::file_storage& files = info->files();
    const QList<int> skipped = task->ignoredFiles.snapshot();
    QList<bool> isMedia;
    QList<bool> previewReady;
    QList<int> firstPieces;
    std::vector<lt::download_priority_t> priorities;
    // Each list gets one entry per file, pad files included, so that a position in it equals the
    // library's file index.
    for (const lt::file_index_t i : files.file_range()) {
        const lt::string_view leaf = files.file_name(i);
        const QString name = QString::fromUtf8(leaf.data(), int(leaf.size()));
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        isMedia.append(ApUtilities::isMedia(dot >= 0 ? name.mid(dot + 1) : QString()));
        previewReady.append(false);
        // The piece that holds the file's first byte: with pieces of 100 bytes, a file starting at
        // byte 250 begins in piece 2.
        firstPieces.append(static_cast<int>(files.map_file(i, 0, 1).piece));
        priorities.push_back(skipped.contains(static_cast<int>(i)) ? lt::dont_download : lt::default_priority);
    }

    // Remembers which files this start asked for. A file skipped later may already be partly
    // written, and removeWithOwnFiles needs to know that.
    m_wantedAtStart.clear();
    for (const lt::download_priority_t priority : priorities)
        m_wantedAtStart.push_back(priority != lt::dont_download);

    // File priorities reach the torrent through the disk thread and then recompute every
    // piece's priority; the preview heads are raised only after that, or they would be lost.
    handle.prioritize_files(priorities);
    QElapsedTimer waited;
    waited.start();
    // The torrent is asked every 10 ms, for 5 s at most, so a busy disk cannot hold this thread
    // forever.
    while (handle.get_file_priorities() != priorities && waited.elapsed() < 5000)
        QThread::msleep(10);
    if (manager) {
        for (int i = 0; i < isMedia.size(); ++i) {
            // Skipped files are passed over: raising their first pieces would download parts of a
            // file nobody wants.
            if (isMedia.at(i) && priorities[size_t(i)] != lt::dont_download)
                manager->prioritizePreviewFileHeaderPieces(handle, firstPieces.at(i), task->headerPieceCount);
        }
    }
    // One entry per file, also when a thread runs the same task again.
    task->fileIsMedia.set(isMedia);
    task->filePreviewReady.set(previewReady);
    task->fileFirstPiece.set(firstPieces);

    // Two entries are needed, the user name first and then the password.
    if (task->trackerLogin && task->trackerLoginDetails.size() >= 2) {
        // The library keeps only this deprecated call for tracker logins.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        handle.set_tracker_login(task->trackerLoginDetails.at(0).toLatin1().toStdString(),
                                 task->trackerLoginDetails.at(1).toLatin1().toStdString());
#pragma GCC diagnostic pop
    }
    if (task->superSeeding == 1)
        handle.set_flags(lt::torrent_flags::super_seeding);

    // From here on the session may start the torrent, so priorities, preview heads and tracker
    // login have to be in place. applyStateStep comes after it, because for a held task it takes
    // the flag off again.
    handle.set_flags(lt::torrent_flags::auto_managed);
    applyStateStep();
    // Raised last, when the per-file lists are filled and the state is set.
    task->btReady = true;
}

void ApVrlBt::takeMetadata()
{
    // May be called again and again: it returns at once until the manager lists this handle as
    // having its metadata, and after it has been handled once.
    if (metadataDone || !handle.is_valid())
        return;
    ApVrlManager* manager = (task && task->thread) ? task->thread->manager : nullptr;
    if (!manager || !manager->containsMetadataReadyTorrentHandle(handle))
        return;

    // Taken off the list before the work starts, so this torrent's arrival is dealt with a single
    // time.
    manager->removeMetadataReadyTorrentHandle(handle);
    // The task leaves its metadata phase before its record turns into a torrent-file task:
    // whoever sees the new record sees the flag cleared. The alert drain may not have cleared
    // it, as the metadata can arrive before the handle is published.
    task->awaitingMetadata = false;
    try {
        // Comes before the files get names or priorities. Up to this point no file is wanted, so a
        // refusal leaves the disk as it was.
        const ApFailure refusal = refusalOfReceivedData();
        if (!refusal.isEmpty()) {
            // Nothing is written: its files stay unwanted, the torrent paused, and the
            // supervisor fails the task with the reason.
            qWarning("BitTorrent task %s: %s", qPrintable(task->taskKey), qPrintable(refusal));
            handle.unset_flags(lt::torrent_flags::auto_managed);
            handle.pause();
            task->btRefusal.set(refusal);
            metadataDone = true;
            return;
        }
        // The order matters: startDownloadImpl makes the files wanted, so they need their final
        // names first. The record is converted last, once the torrent has been set up.
        nameReceivedFiles();
        startDownloadImpl();
        convertMagnetTask();
    } catch (const std::exception& e) {
        qWarning("BitTorrent task %s: metadata not handled: %s", qPrintable(task->taskKey), e.what());
    }
    // Also set after an exception, so that a failed attempt is not repeated on each later call.
    metadataDone = true;
}

ApFailure ApVrlBt::refusalOfReceivedData()
{
    const std::shared_ptr<const lt::torrent_info> received = handle.torrent_file();
    // Without usable metadata there is nothing to judge; an empty failure means no objection.
    if (!received || !received->is_valid())
        return ApFailure();
    // The file or top folder the data would occupy, named by the same rules as nameReceivedFiles,
    // so the path checked is the path written.
    const QString path = QDir::cleanPath(saveFolder() + QLatin1Char('/') + dataName(*received, {}, storedName()));
    ApVrlManager* manager = task->thread ? task->thread->manager : nullptr;
    QString holder;
    // The path is claimed for this task's thread before the disk is looked at. The message names
    // the holder if one was given, otherwise the path.
    if (manager && !manager->takeDataPath(path, task->thread, &holder))
        return ApFailureReason::usedByAnotherTask(holder.isEmpty() ? QDir::toNativeSeparators(path) : holder);
    // Before its metadata a magnet's task writes nothing: whatever stands there is not its own.
    const QFileInfo there(path);
    if (there.exists() || there.isSymLink())
        return ApFailureReason::notTheTasksData(QDir::toNativeSeparators(path));
    return ApFailure();
}

void ApVrlBt::nameReceivedFiles()
{
    if (!handle.is_valid())
        return;
    // A copy: the library changes its own as it renames.
    const std::shared_ptr<const lt::torrent_info> received = handle.torrent_file_with_hashes();
    if (!received || !received->is_valid())
        return;
    // Renaming this copy yields the wanted names without touching the torrent; the loop further
    // down then asks the library for the files that differ.
    lt::torrent_info named(*received);
    nameFiles(named, {}, storedName());
    const lt::file_storage& from = received->files();
    const lt::file_storage& to = named.files();
    // True when each file has its wanted path. An index the torrent does not have counts as not
    // named.
    const auto allNamed = [&to](const lt::torrent_info& now) {
        const lt::file_storage& files = now.files();
        for (const lt::file_index_t i : to.file_range()) {
            if (i >= files.end_file() || files.file_path(i) != to.file_path(i))
                return false;
        }
        return true;
    };
    // Names that need no change are the quick way out, with neither a rename nor a wait.
    if (allNamed(*received))
        return;
    for (const lt::file_index_t i : to.file_range()) {
        if (to.file_path(i) != from.file_path(i))
            handle.rename_file(i, to.file_path(i));
    }
    // The library renames through its disk thread; the files stay unwanted until it has.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const std::shared_ptr<const lt::torrent_info> now = handle.torrent_file_with_hashes();
        if (now && allNamed(*now))
            return;
        if (waited.elapsed() > 5000) {
            qWarning("BitTorrent task %s: the torrent's files were not renamed in time", qPrintable(task->taskKey));
            return;
        }
        QThread::msleep(10);
    }
}

void ApVrlBt::convertMagnetTask()
{
    if (!handle.is_valid())
        return;
    const std::shared_ptr<const lt::torrent_info> received = handle.torrent_file();
    // Without the raw info dictionary no torrent file with the same hash can be written.
    if (!received || received->info_section().empty())
        return;

    // The record names the data as it is written: the next load (and its row) finds it there.
    const QString name = dataName(*received, {}, storedName());

    const QString folder = downloadsFolder();
    // The folder may not exist yet, and the writer needs it. The task key in the file name keeps
    // the tasks apart.
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + task->taskKey + QStringLiteral(".vrlbt");
    lt::entry entry = getTorrentEntryFromTorrentInfo(*received);
    ap_wchar_lib::bt::generate_torrent_file(utf8(path), entry);

    // The record may name the file only when it was written and loads as this torrent.
    lt::error_code ec;
    const std::shared_ptr<lt::torrent_info> written = loadTorrentFile(utf8(path), ec);
    if (!written || written->info_hashes() != received->info_hashes()) {
        qWarning("BitTorrent task %s: torrent file could not be written; task not converted",
                 qPrintable(task->taskKey));
        // The record keeps its magnet link, so it never points at a file that cannot be loaded.
        return;
    }

    ApSettings settings;
    settings.beginGroup(QLatin1String(ApKeys::Task::Group));
    settings.beginGroup(task->taskKey);
    // The type goes last: a reader that sees the new type also sees the file it names.
    settings.setValue(QLatin1String(ApKeys::Task::TorrentInput), path);
    // Stored with the platform's separators; saveFolder and storedName turn them back when they
    // read a save path.
    settings.setValue(QLatin1String(ApKeys::Task::SavePathName),
                      QDir::toNativeSeparators(saveFolder() + QLatin1Char('/') + name));
    settings.setValue(QLatin1String(ApKeys::Task::TorrentName), name);
    settings.setValue(QLatin1String(ApKeys::Task::TaskType), int(ApGlobals::Ui::TorrentFileTask));
    settings.endGroup();
    settings.endGroup();
}

lt::entry ApVrlBt::getTorrentEntryFromTorrentInfo(const lt::torrent_info& info)
{
    // Builds the outer dictionary of a torrent file around the info dictionary. Since the info
    // hash covers nothing but "info", the other keys can be put together afresh without making it
    // another torrent.
    lt::entry torrent(lt::entry::dictionary_t);

    const std::vector<lt::announce_entry>& trackers = info.trackers();
    // "announce" holds a single address, for readers that do not know "announce-list"; the
    // complete list follows when there are at least two trackers.
    if (!trackers.empty())
        torrent["announce"] = trackers.front().url;

    if (!info.nodes().empty()) {
        lt::entry::list_type nodes;
        for (const std::pair<std::string, int>& node : info.nodes()) {
            // Each DHT node is a list of two, host name and port.
            lt::entry::list_type pair;
            pair.emplace_back(node.first);
            pair.emplace_back(lt::entry::integer_type(node.second));
            nodes.emplace_back(std::move(pair));
        }
        torrent["nodes"] = std::move(nodes);
    }

    // A new tier starts wherever the tier number changes from one tracker to the next.
    if (trackers.size() >= 2) {
        lt::entry::list_type tiers;
        lt::entry::list_type tier;
        int tierNumber = trackers.front().tier;
        // Trackers a and b in tier 0 and c in tier 1 give [[a, b], [c]]: c's tier differs, so [a,
        // b] is closed first, and the last tier is added after the loop. This counts on trackers
        // of one tier standing together.
        for (const lt::announce_entry& tracker : trackers) {
            if (tracker.tier != tierNumber && !tier.empty()) {
                tiers.emplace_back(std::move(tier));
                // Given a fresh list, because a moved-from one has no guaranteed content.
                tier = lt::entry::list_type();
            }
            tierNumber = tracker.tier;
            tier.emplace_back(tracker.url);
        }
        if (!tier.empty())
            tiers.emplace_back(std::move(tier));
        torrent["announce-list"] = std::move(tiers);
    }

    const ApVrlDownloadTaskThread* thread = task ? task->thread : nullptr;
    const ApUtilities::VorlaDocs::ApInitDoc* doc = thread ? thread->initDoc : nullptr;
    const QString site = doc ? doc->serverBaseUrl : QString();

    torrent["creation date"] = lt::entry::integer_type(QDateTime::currentSecsSinceEpoch());
    torrent["comment"] = utf8(tr("Please visit ") + site + tr(" for more downloads."));
    torrent["created by"] = utf8(task && task->params ? task->params->userAgent : QString());

    std::vector<std::string> urlSeeds;
    for (const lt::web_seed_entry& seed : info.web_seeds()) {
        // Web seeds of the other type do not belong under "url-list" and are left out.
        if (seed.type == lt::web_seed_entry::url_seed)
            urlSeeds.push_back(seed.url);
    }
    // The format allows a plain string for one address and a list for several; with none the key
    // is absent.
    if (urlSeeds.size() == 1) {
        torrent["url-list"] = urlSeeds.front();
    } else if (urlSeeds.size() > 1) {
        lt::entry::list_type list;
        for (const std::string& url : urlSeeds)
            list.emplace_back(url);
        torrent["url-list"] = std::move(list);
    }

    torrent["publisher"] = utf8(doc ? doc->displayName : QString());
    torrent["publisher-url"] = utf8(site);

    // The info dictionary exactly as it arrived: any re-encoding could change the info hash.
    const lt::span<const char> section = info.info_section();
    // A preformatted entry is written out byte for byte when the dictionary is encoded.
    torrent["info"] = lt::entry(lt::entry::preformatted_type(section.begin(), section.end()));
    return torrent;
}

void ApVrlBt::stopDownload()
{
    // Withdrawn from the other threads first, so none acts on a torrent being removed.
    const lt::torrent_handle removed = handle;
    setHandle(lt::torrent_handle());
    // Even when there is nothing to remove, the handle has already been withdrawn.
    if (!removed.is_valid() || !task || !task->params || !task->params->session)
        return;
    try {
        // Taken out of auto-management first, so the queue cannot start it again between the pause
        // and the removal.
        removed.unset_flags(lt::torrent_flags::auto_managed);
        removed.pause();
        // The data goes only if the task's thread was told so; otherwise the torrent leaves the
        // session and its files stay.
        if (task->thread && task->thread->deleteFile)
            removeWithOwnFiles(removed);
        else
            task->params->session->remove_torrent(removed);
    } catch (const std::exception& e) {
        qWarning("BitTorrent task %s: stop: %s", qPrintable(task->taskKey), e.what());
    }
}

void ApVrlBt::removeWithOwnFiles(const lt::torrent_handle& removed)
{
    // Only what the task may have written goes: the files it wanted and the library's part
    // file. A file it was told to skip can be the user's own copy, which the library's
    // delete_files would take as well.
    ApVrlManager* manager = task->thread ? task->thread->manager : nullptr;
    // File list and priorities are read while the torrent is still in the session; after the
    // removal the handle no longer gives them. Without metadata there are no files to list.
    const std::shared_ptr<const lt::torrent_info> info = removed.torrent_file();
    if (manager && info && info->is_valid()) {
        const std::vector<lt::download_priority_t> wantedNow = removed.get_file_priorities();
        const lt::file_storage& files = info->files();
        QStringList own;
        for (const lt::file_index_t i : files.file_range()) {
            const auto n = static_cast<std::size_t>(static_cast<int>(i));
            // Either answer is enough. A file wanted at the start and skipped since may hold data,
            // and so may one skipped at the start and switched on later. The size tests matter
            // because m_wantedAtStart is empty if startDownloadImpl never got that far.
            const bool wanted = (n < m_wantedAtStart.size() && m_wantedAtStart[n])
                                || (n < wantedNow.size() && wantedNow[n] != lt::dont_download);
            if (wanted && !files.pad_file_at(i))
                own << fromUtf8(files.file_path(i));
        }
        // Listed before the removal is asked for: the library's answer may come quickly on another
        // thread, and it has to find the entry there.
        manager->torrentDataRemovals.add(removed, saveFolder(), own);
    }
    // The library removes its part file after the last write it had queued, then answers;
    // the answer lets the listed files go (ApPolicingThread::checkAlerts).
    task->params->session->remove_torrent(removed, lt::session::delete_partfile);
}
