#pragma once
// An append-only text file that never grows past its limit: when a line would take it over, the
// file moves to "<path>.1" (the older one there goes) and a new one starts. So at most twice the
// limit stays on the disk, and the newest lines are always kept.
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace Engine {

class SizeCappedFile {
public:
    SizeCappedFile() = default;
    SizeCappedFile(std::string path, uintmax_t limitBytes);

    // Opens (or switches to) a file; an empty path closes it.
    void Open(std::string path, uintmax_t limitBytes);
    void Close();
    bool IsOpen() const { return _out.is_open(); }
    // Appends the text and a line break; false when the file cannot be written.
    bool AppendLine(std::string_view text);

    const std::string& Path() const { return _path; }

private:
    void Rotate();

    std::string _path;
    uintmax_t _limit = 0;
    uintmax_t _size = 0;
    std::ofstream _out;
};

}  // namespace Engine
