#pragma once
// The object templates of the game by name: added in code or read from an assets folder.
#include "platform/templates/ObjectTemplate.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

class TemplateLibrary {
public:
    // Replaces an earlier template of the same name.
    void Add(std::string name, ObjectTemplate source);
    const ObjectTemplate* Find(std::string_view name) const;  // null when there is none
    size_t Count() const { return _templates.size(); }

    // Reads every *.json below the assets folder `folder`, each named by its path below the folder
    // without the extension ("ui/CoinPopup"). Files that do not read are logged and left out;
    // returns how many were added.
    size_t LoadFolder(std::string_view folder);

private:
    std::map<std::string, ObjectTemplate, std::less<>> _templates;
};

}  // namespace Engine
