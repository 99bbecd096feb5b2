/*
 * Keeps templates by name and fills itself from a folder of JSON files. LoadFolder first gathers
 * the names, then loads, parses and adds the files one by one, so one unreadable file does not
 * stop the rest.
 */
#include "platform/templates/TemplateLibrary.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace Engine {

namespace fs = std::filesystem;

// Replacing assigns into the existing map element, so a pointer obtained from Find stays valid but
// then shows the new template.
void TemplateLibrary::Add(std::string name, ObjectTemplate source) { _templates.insert_or_assign(std::move(name), std::move(source)); }

const ObjectTemplate* TemplateLibrary::Find(std::string_view name) const {
    auto it = _templates.find(name);
    return it == _templates.end() ? nullptr : &it->second;
}

size_t TemplateLibrary::LoadFolder(std::string_view folder) {
    const std::string root = Resources::AssetPath(folder);
    if (root.empty()) return 0;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        Log::Error("[Templates] No template folder '{}' in the assets", folder);
        return 0;
    }
    std::vector<std::string> names;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        fs::path relative = it->path().lexically_relative(root);
        relative.replace_extension();
        names.push_back(relative.generic_string());
    }
    if (ec) Log::Error("[Templates] Listing '{}' failed: {}", folder, ec.message());
    // Directory iteration has no defined order; sorting makes files load, and their errors appear,
    // in the same order on each run.
    std::sort(names.begin(), names.end());

    size_t added = 0;
    for (const auto& name : names) {
        // With folder "templates" and name "ui/CoinPopup" this gives
        // "templates/ui/CoinPopup.json"; an empty folder adds no leading slash.
        const std::string file = folder.empty() ? name + ".json" : std::string(folder) + "/" + name + ".json";
        auto text = Resources::LoadText(file);
        if (!text) continue;
        auto parsed = ObjectTemplate::Parse(*text, name);
        if (!parsed) continue;
        Add(name, std::move(*parsed));
        ++added;
    }
    return added;
}

}  // namespace Engine
