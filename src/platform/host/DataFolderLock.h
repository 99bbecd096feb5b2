#pragma once
// One game per data folder: a second process on a folder in use would write the same save and
// throw one of the two sessions away. The lock is an advisory lock on "railtrip.lock" in the
// folder, held while the object lives; the system drops it when a process dies, so a crash never
// leaves a folder locked.
#include <string>

namespace Engine {

class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "railtrip.lock";

    DataFolderLock() = default;
    explicit DataFolderLock(const std::string& directory);
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False when another game holds the folder. True as well for a folder where no lock file can
    // be made or opened (read-only, full): nothing can write there, this game included.
    bool Held() const { return _fd >= 0 || _unguarded; }
    // Why it is not held, for the one line the launcher writes.
    const std::string& Error() const { return _error; }

private:
    void Release();

    int _fd = -1;
    bool _unguarded = false;
    std::string _error;
};

}  // namespace Engine
