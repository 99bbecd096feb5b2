/*
 * Checks how TemplateLibrary turns a folder of JSON files into templates that can be looked up and
 * instantiated, using real files on disk. The fixture points the process-wide assets root at a
 * fresh temporary folder and makes a scene active, because loaded templates are instantiated into
 * it. Teardown unloads the scenes, puts the earlier root back and deletes the folder, so later
 * tests in the same process see the root they expect.
 */
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/templates/Templates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class TemplateFolder : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so it needs a writable buffer, and pattern holds
        // the real folder name only after the call.
        std::string pattern = (fs::temp_directory_path() / "railtrip-tpl-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        base = pattern;
        previousRoot = Resources::AssetsRoot();
        Resources::SetAssetsRoot(base.string());
        SceneManager::SetActiveScene(&SceneManager::CreateScene("Test"));
    }
    void TearDown() override {
        SceneManager::UnloadAll();
        Resources::SetAssetsRoot(previousRoot);
        std::error_code ec;
        // The error_code overload does not throw, so a failed removal does not fail the test.
        fs::remove_all(base, ec);
    }
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((base / relative).parent_path());
        std::ofstream(base / relative) << text;
    }
    fs::path base;
    std::string previousRoot;
};

}  // namespace

TEST_F(TemplateFolder, LoadsEveryJsonFileByItsPathBelowTheFolder) {
    Write("templates/Train.json", R"({ "name": "Locomotive", "children": [ { "name": "Cab" } ] })");
    Write("templates/ui/CoinPopup.json", R"({ "layer": 5 })");
    Write("templates/Broken.json", R"({ "name": )");
    Write("templates/notes.txt", "not a template");
    Write("other/Elsewhere.json", "{}");

    TemplateLibrary library;
    LogCapture log;
    // Of the five files two count: Broken.json does not parse and logs the one error, notes.txt is
    // not JSON, and Elsewhere.json lies outside the folder.
    EXPECT_EQ(library.LoadFolder("templates"), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Broken"));
    EXPECT_EQ(library.Find("Broken"), nullptr);
    EXPECT_EQ(library.Find("Elsewhere"), nullptr);

    const ObjectTemplate* train = library.Find("Train");
    ASSERT_NE(train, nullptr);
    GameObject& instance = Templates::Instantiate(*train);
    EXPECT_EQ(instance.Name(), "Locomotive");
    EXPECT_NE(instance.transform().Find("Cab"), nullptr);

    // The key keeps the subfolder and drops the extension.
    const ObjectTemplate* popup = library.Find("ui/CoinPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Templates::Instantiate(*popup).Name(), "CoinPopup") << "an unnamed root takes the file's name";

    // Adding under a key already in use replaces the entry, so the count stays at 2. The template
    // is looked up again below instead of through the earlier pointer.
    library.Add("Train", ObjectTemplate("Train", [](GameObject& root) { root.SetName("Replaced"); }));
    EXPECT_EQ(library.Count(), 2u);
    EXPECT_EQ(Templates::Instantiate(*library.Find("Train")).Name(), "Replaced");
}

TEST_F(TemplateFolder, FolderOutsideTheAssetsOrMissingLoadsNothing) {
    // One path climbs out of the root, one is absolute and one does not exist. Each pass has its
    // own library and log capture, so the counts start from zero.
    for (const char* folder : {"../", "/etc", "missing"}) {
        SCOPED_TRACE(folder);
        TemplateLibrary library;
        LogCapture log;
        EXPECT_EQ(library.LoadFolder(folder), 0u);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
}
