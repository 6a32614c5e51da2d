#pragma once
// File access for names held as UTF-8 byte strings (the form the BitTorrent
// engine uses), the UTF-8 <-> wide codec, and the bencode writers.
//
// Every operation first runs the name through our own decoder, so a name that
// is not UTF-8 of the Basic Multilingual Plane throws before the disk is
// touched. The file system then gets the UTF-8 bytes themselves: a wide
// std::filesystem::path throws for non-ASCII names in the C locale.
// Nothing here catches; every error reaches the caller.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <libtorrent/fwd.hpp>

namespace ap_wchar_lib {

namespace detail {

// Reads one continuation byte and returns its low six bits.
template <class InputIt>
wchar_t decode_utf8_mb(InputIt& it, InputIt end)
{
    if (it == end)
        throw std::runtime_error("incomplete UTF-8 sequence");
    const unsigned char c = static_cast<unsigned char>(*it++);
    if ((c & 0xC0) != 0x80)
        throw std::runtime_error("invalid UTF-8 sequence");
    return static_cast<wchar_t>(c & 0x3F);
}

// Decodes one code point of up to three bytes. Overlong forms and encoded
// surrogates pass as they decode; four-byte forms do not fit the BMP.
template <class InputIt>
wchar_t decode_utf8(InputIt& it, InputIt end)
{
    const unsigned char c = static_cast<unsigned char>(*it++);
    if (c < 0x80)
        return static_cast<wchar_t>(c);
    if ((c & 0xE0) == 0xC0) {
        const wchar_t hi = static_cast<wchar_t>(c & 0x1F) << 6;
        return hi | decode_utf8_mb(it, end);
    }
    if ((c & 0xF0) == 0xE0) {
        const wchar_t hi = static_cast<wchar_t>(c & 0x0F) << 12;
        const wchar_t mid = decode_utf8_mb(it, end) << 6;
        return hi | mid | decode_utf8_mb(it, end);
    }
    throw std::runtime_error("UTF-8 not convertable to UTF-16");
}

// Encodes one wide character; characters beyond U+FFFF are dropped silently.
template <class OutputIt>
void encode_wchar(wchar_t wc, OutputIt out)
{
    const std::int32_t w = static_cast<std::int32_t>(wc);
    if (w <= 0x7F) {
        *out++ = static_cast<char>(w & 0xFF);
    } else if (w <= 0x7FF) {
        *out++ = static_cast<char>(0xC0 | ((w >> 6) & 0x1F));
        *out++ = static_cast<char>(0x80 | (w & 0x3F));
    } else if (w <= 0xFFFF) {
        *out++ = static_cast<char>(0xE0 | ((w >> 12) & 0x0F));
        *out++ = static_cast<char>(0x80 | ((w >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (w & 0x3F));
    }
}

template <class InputIt, class OutputIt>
void utf8_wchar(InputIt first, InputIt last, OutputIt out)
{
    while (first != last)
        *out++ = decode_utf8(first, last);
}

template <class InputIt, class OutputIt>
void wchar_utf8(InputIt first, InputIt last, OutputIt out)
{
    for (; first != last; ++first)
        encode_wchar(*first, out);
}

} // namespace detail

std::wstring utf8_wchar(const std::string& utf8);
void utf8_wchar(const std::string& utf8, std::wstring& out);
std::string wchar_utf8(const std::wstring& wide);
void wchar_utf8(const std::wstring& wide, std::string& out);

namespace bt {

// Both write exactly the bencoding of the entry, creating or replacing the
// file. A file that cannot be opened is left alone without an error. The resume
// file is written to "<path>.tmp" and renamed over the target, so it is whole or
// absent, never cut short.
void generate_resume_file(const std::string& path, libtorrent::entry& e);
void generate_torrent_file(const std::string& path, libtorrent::entry& e);

// Adds the file, or every file beneath the folder, to the list. Names start
// with the given file's or folder's own name; links to folders inside the
// tree are not entered.
void add_files(libtorrent::file_storage& fs, const std::string& path);

} // namespace bt

// Reads up to count bytes from the start of the file into buffer[0...].
void ifstream_bin_read(const std::string& path, std::vector<char>& buffer, int count);

std::filesystem::space_info space_info(const std::string& path);
std::uint64_t dir_size(const std::string& path);
bool file_exists(const std::string& path);
bool is_directory(const std::string& path);
std::uint64_t file_size(const std::string& path);
bool create_directory(const std::string& path);
bool create_directories(const std::string& path);
bool remove_file(const std::string& path);
// Never replaces anything at new_path (std::filesystem::filesystem_error).
void rename_file(const std::string& old_path, const std::string& new_path);

} // namespace ap_wchar_lib
