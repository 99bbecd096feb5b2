/*
 * Gives each location's passengers their own clothes and hat shape. Register adds a passenger
 * template for each named map of a level; when such a template is built, it makes the plain model,
 * attaches a PassengerLook filled by Dress if the location has a theme, and then finishes the
 * passenger. The themes are the constant tables in ThemeOf, and an empty outfit list is the sign
 * that a location has none.
 */
#include "stations/units/views/PassengerLook.h"

#include "platform/core/GameObject.h"
#include "platform/templates/TemplateLibrary.h"
#include "stations/units/SimplePassenger.h"

namespace Game::Runtime::Gameplay::Units {

namespace {

using glm::vec3;
using glm::vec4;

// The scales are factors against the plain cap, so the defaults of 1 leave the hat as it is.
struct Theme {
    std::vector<PassengerLook::Outfit> Outfits;
    vec3 Crown{1.0f};
    vec3 Brim{1.0f};
};

// Each outfit lists the body colour, the hat colour and whether a hat is worn; after the outfits
// come the crown scale and the brim scale. A theme must have at least one outfit to count as one,
// since Register tests the list for emptiness.
Theme ThemeOf(Data::LocationID location) {
    using L = Data::LocationID;
    switch (location) {
        case L::Desert:  // light robes against the sun, wide straw brims
            return {{{{0.96f, 0.92f, 0.82f, 1}, {0.86f, 0.72f, 0.45f, 1}, true},
                     {{0.80f, 0.45f, 0.28f, 1}, {0.95f, 0.90f, 0.78f, 1}, true},
                     {{0.88f, 0.70f, 0.35f, 1}, {0.60f, 0.35f, 0.20f, 1}, true}},
                    {1.0f, 0.6f, 1.0f},
                    {1.9f, 1.0f, 1.9f}};
        // A brim scaled to 0 in x and z has no width left, which turns the cap into a beanie;
        // Europe's beret uses the same trick.
        case L::Mountains:  // warm coats and tall wool beanies
            return {{{{0.78f, 0.16f, 0.18f, 1}, {0.95f, 0.95f, 0.95f, 1}, true},
                     {{0.18f, 0.26f, 0.50f, 1}, {0.90f, 0.30f, 0.25f, 1}, true},
                     {{0.35f, 0.50f, 0.30f, 1}, {0.95f, 0.80f, 0.25f, 1}, true}},
                    {1.05f, 1.7f, 1.05f},
                    {0.0f, 1.0f, 0.0f}};
        // The last outfit here goes without a hat, so part of the crowd is bareheaded; Zen and
        // BackToSchool do the same.
        case L::Islands:  // bright shirts and floppy straw hats
            return {{{{0.10f, 0.75f, 0.75f, 1}, {0.95f, 0.85f, 0.55f, 1}, true},
                     {{1.00f, 0.45f, 0.40f, 1}, {0.95f, 0.85f, 0.55f, 1}, true},
                     {{1.00f, 0.82f, 0.20f, 1}, {0.95f, 0.85f, 0.55f, 1}, false}},
                    {1.0f, 0.7f, 1.0f},
                    {1.6f, 1.0f, 1.6f}};
        case L::Europe:  // muted coats and flat berets
            return {{{{0.45f, 0.45f, 0.50f, 1}, {0.15f, 0.15f, 0.18f, 1}, true},
                     {{0.50f, 0.12f, 0.20f, 1}, {0.15f, 0.15f, 0.18f, 1}, true},
                     {{0.16f, 0.22f, 0.42f, 1}, {0.55f, 0.12f, 0.18f, 1}, true}},
                    {1.35f, 0.45f, 1.35f},
                    {0.0f, 1.0f, 0.0f}};
        case L::USA:  // denim, red and white, baseball caps
            return {{{{0.22f, 0.38f, 0.68f, 1}, {0.85f, 0.15f, 0.15f, 1}, true},
                     {{0.85f, 0.15f, 0.18f, 1}, {0.15f, 0.20f, 0.45f, 1}, true},
                     {{0.95f, 0.95f, 0.95f, 1}, {0.15f, 0.20f, 0.45f, 1}, true}},
                    {1.05f, 0.8f, 1.05f},
                    {1.05f, 1.0f, 1.05f}};
        case L::Zen:  // kimono colours under wide flat hats
            return {{{{0.18f, 0.22f, 0.48f, 1}, {0.85f, 0.75f, 0.50f, 1}, true},
                     {{0.80f, 0.15f, 0.22f, 1}, {0.85f, 0.75f, 0.50f, 1}, true},
                     {{0.96f, 0.94f, 0.90f, 1}, {0.20f, 0.20f, 0.20f, 1}, false}},
                    {0.8f, 0.4f, 0.8f},
                    {2.1f, 1.0f, 2.1f}};
        // No outfit wears a hat here, so the scales stay at 1 and the hat colours only fill their
        // place in the table.
        case L::Minecraft:  // blocky shirts, bare heads
            return {{{{0.00f, 0.66f, 0.66f, 1}, {0.35f, 0.25f, 0.15f, 1}, false},
                     {{0.35f, 0.60f, 0.20f, 1}, {0.35f, 0.25f, 0.15f, 1}, false},
                     {{0.45f, 0.30f, 0.60f, 1}, {0.35f, 0.25f, 0.15f, 1}, false}},
                    vec3(1.0f),
                    vec3(1.0f)};
        case L::Dreamland:  // pastel suits and tall top hats
            return {{{{1.00f, 0.70f, 0.85f, 1}, {0.55f, 0.35f, 0.75f, 1}, true},
                     {{0.70f, 0.60f, 0.95f, 1}, {1.00f, 0.55f, 0.75f, 1}, true},
                     {{0.60f, 0.92f, 0.80f, 1}, {0.55f, 0.35f, 0.75f, 1}, true}},
                    {0.9f, 2.0f, 0.9f},
                    {1.2f, 1.0f, 1.2f}};
        case L::SouthAmerica:  // ponchos and sombreros
            return {{{{0.95f, 0.50f, 0.10f, 1}, {0.80f, 0.60f, 0.30f, 1}, true},
                     {{0.85f, 0.20f, 0.55f, 1}, {0.80f, 0.60f, 0.30f, 1}, true},
                     {{0.20f, 0.62f, 0.35f, 1}, {0.30f, 0.20f, 0.12f, 1}, true}},
                    {0.9f, 1.3f, 0.9f},
                    {2.3f, 1.0f, 2.3f}};
        case L::BackToSchool:  // blazers and yellow school caps
            return {{{{0.14f, 0.20f, 0.42f, 1}, {1.00f, 0.82f, 0.15f, 1}, true},
                     {{0.55f, 0.12f, 0.15f, 1}, {1.00f, 0.82f, 0.15f, 1}, true},
                     {{0.22f, 0.40f, 0.25f, 1}, {1.00f, 0.82f, 0.15f, 1}, false}},
                    {1.05f, 0.8f, 1.05f},
                    {1.05f, 1.0f, 1.05f}};
        // A location not listed above gets no outfits and scales of 1.
        default:
            return {};
    }
}

}  // namespace

// Overwrites all three fields of the look, so nothing of an earlier theme remains. For a location
// without a theme this leaves the outfits empty, and Pick must not be called then: it takes the
// index modulo their number. With three outfits, index 4 picks the second one.
void PassengerLook::Dress(PassengerLook& look, Data::LocationID location) {
    Theme theme = ThemeOf(location);
    look._outfits = std::move(theme.Outfits);
    look._crownScale = theme.Crown;
    look._brimScale = theme.Brim;
}

void PassengerLook::Register(Engine::TemplateLibrary& library, const Data::Configs::LevelConfig& level) {
    for (const auto& map : level.Maps) {
        // The first template under a name wins: a map that shares its prefab name with an earlier
        // one, or with a template already in the library, adds nothing.
        if (map.PassengerUnitPrefab.empty() || library.Find(map.PassengerUnitPrefab)) continue;
        // The build function is kept in the template and can run after this loop has ended, so it
        // captures a copy of the location and not a reference to the map.
        const Data::LocationID location = map.LocationID;
        library.Add(map.PassengerUnitPrefab, Engine::ObjectTemplate(map.PassengerUnitPrefab, [location](Engine::GameObject& root) {
                        SimplePassenger::BuildModel(root);
                        // Green's crowd (and any location without a theme) keeps the plain looks.
                        if (!ThemeOf(location).Outfits.empty()) Dress(root.AddComponent<PassengerLook>(), location);
                        // Runs last, when the model and the optional look are both in place on the
                        // root.
                        SimplePassenger::Finish(root);
                    }));
    }
}

}  // namespace Game::Runtime::Gameplay::Units
