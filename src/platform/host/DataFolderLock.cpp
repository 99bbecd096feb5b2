#include "platform/host/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace Engine {

DataFolderLock::DataFolderLock(const std::string& directory) {
    const std::string path = (std::filesystem::path(directory) / FILE_NAME).string();
    _fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A read-only or full folder: the lock file of an earlier run still locks as read-only, and
    // where there is none, no other game can be writing there either. Such a folder plays
    // read-only (the store says so), so it needs no lock of its own.
    if (_fd < 0) _fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (_fd < 0) {
        _unguarded = true;
        return;
    }
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        _error = errno == EWOULDBLOCK ? "another game is running on this data folder" : std::strerror(errno);
        ::close(_fd);
        _fd = -1;
    }
}

DataFolderLock::~DataFolderLock() { Release(); }

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : _fd(std::exchange(other._fd, -1)), _unguarded(std::exchange(other._unguarded, false)), _error(std::move(other._error)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        _fd = std::exchange(other._fd, -1);
        _unguarded = std::exchange(other._unguarded, false);
        _error = std::move(other._error);
    }
    return *this;
}

void DataFolderLock::Release() {
    _unguarded = false;
    if (_fd < 0) return;
    ::flock(_fd, LOCK_UN);
    ::close(_fd);
    _fd = -1;
}

}  // namespace Engine
