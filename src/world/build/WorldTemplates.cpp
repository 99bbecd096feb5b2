#include "world/build/WorldTemplates.h"

#include "platform/data/Json.h"
#include "platform/resources/Resources.h"
#include "world/build/WorldBuilder.h"
#include "world/build/WorldLayout.h"

#include <cctype>
#include <future>
#include <memory>
#include <utility>
#include <vector>

namespace Game::Runtime::Gameplay::World {

std::string WorldTemplates::TemplateName(Data::LocationID location) {
    std::string name = Engine::EnumName(location);
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "worlds/" + name;
}

namespace {
// A world file read, parsed and turned into its layout on a worker thread, quietly: the warnings
// the layout earns are kept for the main thread to log in location order, and a file that is
// missing, over the limits, does not parse or is no object is read again on the main thread,
// which says why in its turn.
struct ReadWorld {
    std::optional<std::string> Text;
    bool Read = false;  // the layout below is the file's answer, with its warnings
    std::optional<WorldLayout> Layout;
    std::vector<std::string> Warnings;
};

ReadWorld Read(const std::string& path) {
    ReadWorld world;
    world.Text = Engine::Resources::LoadText(path);
    if (!world.Text || Engine::Json::CheckLimits(*world.Text, {})) return world;
    try {
        auto json = Engine::Json::Value::parse(world.Text->begin(), world.Text->end(), nullptr, /*allow_exceptions*/ false);
        if (json.is_discarded() || !json.is_object()) return world;
        world.Layout = WorldLayout::FromJson(json, path, &world.Warnings);
        world.Read = true;
    } catch (const std::exception&) {
        // Read again on the main thread, which logs why.
        world.Layout.reset();
        world.Warnings.clear();
        world.Read = false;
    }
    return world;
}
}  // namespace

size_t WorldTemplates::Register(Engine::TemplateLibrary& library, bool withMeshes) {
    // Every location's file is parsed at once, each on its own worker; they are taken in order.
    std::vector<std::pair<std::string, std::future<ReadWorld>>> reads;
    for (int32_t i = 0; i < Data::LocationCount; ++i) {
        std::string name = TemplateName(static_cast<Data::LocationID>(i));
        if (!Engine::Resources::Exists(name + ".json")) continue;
        auto read = std::async(std::launch::async, Read, name + ".json");
        reads.emplace_back(std::move(name), std::move(read));
    }
    size_t added = 0;
    for (auto& [name, read] : reads) {
        const std::string path = name + ".json";
        ReadWorld world = read.get();
        for (const auto& warning : world.Warnings) Engine::Log::Warning("{}", warning);
        auto layout = world.Read   ? std::move(world.Layout)
                      : world.Text ? WorldLayout::Parse(*world.Text, path)
                                   : WorldLayout::Load(path);
        if (!layout) continue;
        auto shared = std::make_shared<const WorldLayout>(std::move(*layout));
        library.Add(name, Engine::ObjectTemplate(name, [shared, withMeshes](Engine::GameObject& root) {
                        WorldBuilder::Build(*shared, root, withMeshes);
                    }));
        ++added;
    }
    return added;
}

}  // namespace Game::Runtime::Gameplay::World
