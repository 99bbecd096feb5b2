#include "platform/core/SizeCappedFile.h"

#include <filesystem>

namespace Engine {
namespace fs = std::filesystem;

SizeCappedFile::SizeCappedFile(std::string path, uintmax_t limitBytes) { Open(std::move(path), limitBytes); }

void SizeCappedFile::Open(std::string path, uintmax_t limitBytes) {
    Close();
    _path = std::move(path);
    _limit = limitBytes;
    if (_path.empty()) return;
    std::error_code ec;
    const uintmax_t size = fs::file_size(_path, ec);
    _size = ec ? 0 : size;
    // A file left over the limit by an older build (or a crash) is set aside at once.
    if (_limit > 0 && _size >= _limit) {
        Rotate();
        return;
    }
    _out.open(_path, std::ios::app | std::ios::binary);
}

void SizeCappedFile::Close() {
    if (_out.is_open()) _out.close();
    _size = 0;
}

void SizeCappedFile::Rotate() {
    if (_out.is_open()) _out.close();
    std::error_code ec;
    fs::rename(_path, _path + ".1", ec);
    // When the move fails (a read-only folder, say) the file starts over rather than grow on.
    _out.open(_path, ec ? std::ios::trunc | std::ios::binary : std::ios::app | std::ios::binary);
    _size = 0;
}

bool SizeCappedFile::AppendLine(std::string_view text) {
    if (_path.empty()) return false;
    const uintmax_t bytes = text.size() + 1;
    if (_limit > 0 && _size > 0 && _size + bytes > _limit) Rotate();
    if (!_out.is_open()) return false;
    _out.write(text.data(), static_cast<std::streamsize>(text.size()));
    _out.put('\n');
    _out.flush();
    if (!_out) {
        // A full disk: drop the stream's error so the next line is tried again once there is room.
        _out.clear();
        return false;
    }
    _size += bytes;
    return true;
}

}  // namespace Engine
