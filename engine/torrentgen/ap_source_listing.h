#pragma once
// The files a new torrent holds: a file, or every regular file below a folder. In a tree of
// many small files the look-ups cost as much as the reading, so each one is made relative to
// its open folder, and the folder's entries are listed on several threads.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// (name in the torrent, size): the folder's own name, '/', the path below it; a file's name
// alone. In no particular order. Links to folders are left out, as they could lead back up the
// tree or out of it; links to files count as files. Throws std::filesystem::filesystem_error
// when an entry cannot be examined or is neither a file nor a folder.
std::vector<std::pair<std::string, std::int64_t>> apListSourceFiles(const std::string& source, int threads);
