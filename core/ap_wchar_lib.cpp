#include "core/ap_wchar_lib.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fcntl.h>

#include <libtorrent/bencode.hpp>
#include <libtorrent/entry.hpp>
#include <libtorrent/file_storage.hpp>

namespace fs = std::filesystem;

namespace ap_wchar_lib {

namespace {

// Checks the name with our decoder (its three errors and the BMP limit apply
// to every operation), then hands the file system the UTF-8 bytes as given.
// Re-encoding would turn overlong forms into other characters, e.g. a
// separator, which no caller has checked for.
fs::path to_path(const std::string& utf8)
{
    std::wstring wide;
    utf8_wchar(utf8, wide);
    // The system call would stop at a NUL and act on a shorter name.
    if (utf8.find('\0') != std::string::npos)
        throw fs::filesystem_error("file name holds a NUL byte", fs::path(utf8),
                                   std::make_error_code(std::errc::invalid_argument));
    return fs::path(utf8);
}

void write_bencoded(const std::string& path, libtorrent::entry& e)
{
    std::ofstream out(to_path(path), std::ios::binary | std::ios::out | std::ios::trunc);
    if (!out)
        return;
    libtorrent::bencode(std::ostream_iterator<char>(out), e);
}

} // namespace

std::wstring utf8_wchar(const std::string& utf8)
{
    std::wstring out;
    utf8_wchar(utf8, out);
    return out;
}

void utf8_wchar(const std::string& utf8, std::wstring& out)
{
    out.clear();
    detail::utf8_wchar(utf8.begin(), utf8.end(), std::back_inserter(out));
}

std::string wchar_utf8(const std::wstring& wide)
{
    std::string out;
    wchar_utf8(wide, out);
    return out;
}

void wchar_utf8(const std::wstring& wide, std::string& out)
{
    out.clear();
    detail::wchar_utf8(wide.begin(), wide.end(), std::back_inserter(out));
}

namespace bt {

void generate_resume_file(const std::string& path, libtorrent::entry& e)
{
    // Written beside the target and renamed over it, so an interrupted write never leaves
    // a cut resume file: the next start finds the old one or the new one whole.
    const fs::path target = to_path(path);
    fs::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::out | std::ios::trunc);
        if (!out)
            return;
        libtorrent::bencode(std::ostream_iterator<char>(out), e);
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return;
        }
    }
    std::error_code ec;
    fs::rename(temporary, target, ec);
    if (ec)
        fs::remove(temporary, ec);
}

void generate_torrent_file(const std::string& path, libtorrent::entry& e)
{
    // A pre-encoded "info" entry is written verbatim, so the info hash stays.
    write_bencoded(path, e);
}

// One step of add_files: relative names the entry below root and becomes the
// file's name in the torrent.
void add_files_impl(libtorrent::file_storage& storage, const fs::path& root, const fs::path& relative)
{
    const fs::path leaf = relative.filename();
    if (leaf == "." || leaf == "..")
        return;
    const fs::path full = root / relative;
    if (!fs::is_directory(full)) {
        storage.add_file(relative.string(), static_cast<std::int64_t>(fs::file_size(full)), {}, 0, "");
        return;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(full)) {
        // A link to a folder could lead back up the tree or out of it.
        if (entry.is_symlink() && entry.is_directory())
            continue;
        // The listing already gives the type of most entries: a file costs one look-up.
        if (entry.is_directory())
            add_files_impl(storage, root, relative / entry.path().filename());
        else
            storage.add_file((relative / entry.path().filename()).string(),
                             static_cast<std::int64_t>(entry.file_size()), {}, 0, "");
    }
}

void add_files(libtorrent::file_storage& storage, const std::string& path)
{
    std::string name = to_path(path).string();
    // "Music/" means the folder Music, not an empty last component.
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    const fs::path p(name);
    add_files_impl(storage, p.parent_path(), p.filename());
}

} // namespace bt

void ifstream_bin_read(const std::string& path, std::vector<char>& buffer, int count)
{
    const fs::path p = to_path(path);
    // Never past the buffer, whatever count says.
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(count, 0)), buffer.size());
    if (n == 0)
        return;
    std::ifstream in(p, std::ios::binary | std::ios::in);
    if (!in)
        return;
    in.read(buffer.data(), static_cast<std::streamsize>(n));
}

fs::space_info space_info(const std::string& path)
{
    return fs::space(to_path(path));
}

std::uint64_t dir_size(const std::string& path)
{
    std::uint64_t total = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(to_path(path))) {
        if (entry.is_regular_file())
            total += entry.file_size();
    }
    return total;
}

bool file_exists(const std::string& path)
{
    return fs::exists(to_path(path));
}

bool is_directory(const std::string& path)
{
    return fs::is_directory(to_path(path));
}

std::uint64_t file_size(const std::string& path)
{
    return fs::file_size(to_path(path));
}

bool create_directory(const std::string& path)
{
    return fs::create_directory(to_path(path));
}

bool create_directories(const std::string& path)
{
    return fs::create_directories(to_path(path));
}

bool remove_file(const std::string& path)
{
    return fs::remove(to_path(path));
}

void rename_file(const std::string& old_path, const std::string& new_path)
{
    const fs::path from = to_path(old_path);
    const fs::path to = to_path(new_path);
    // The kernel checks and renames in one step, so nothing can slip in between.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return;
    int err = errno;
    if (err == EINVAL) {
        // File systems without RENAME_NOREPLACE: check first, then rename.
        std::error_code ec;
        if (fs::exists(fs::symlink_status(to, ec))) {
            err = EEXIST;
        } else if (std::rename(from.c_str(), to.c_str()) == 0) {
            return;
        } else {
            err = errno;
        }
    }
    throw fs::filesystem_error("cannot rename", from, to, std::error_code(err, std::generic_category()));
}

} // namespace ap_wchar_lib
