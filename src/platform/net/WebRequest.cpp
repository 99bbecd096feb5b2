/*
 * Finds response headers by name without regard to case, and cuts an address down to what a log
 * may show.
 */
#include "platform/net/WebRequest.h"

#include <cctype>

namespace Engine::Net {
namespace {
// The casts matter because tolower is undefined for a negative char, which a byte above 127 can
// be.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

std::optional<std::string> WebResponse::GetResponseHeader(std::string_view name) const {
    for (const auto& [key, value] : Headers)
        if (SameName(key, name)) return value;
    return std::nullopt;
}

std::string RedactUrl(std::string_view url) {
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return "(not an address)";
    const size_t authorityStart = schemeEnd + 3;
    size_t authorityEnd = url.find_first_of("/?#", authorityStart);
    if (authorityEnd == std::string_view::npos) authorityEnd = url.size();
    std::string_view authority = url.substr(authorityStart, authorityEnd - authorityStart);
    // Searching from the end drops the whole user part even when it contains an '@' itself; the
    // port stays.
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string out(url.substr(0, authorityStart));
    out += authority;
    return out;
}

}  // namespace Engine::Net
