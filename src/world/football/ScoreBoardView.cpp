/*
 * Turns a score into text and the text into one mesh of thin boxes, which SetScore hands to the
 * renderer as a new shared mesh.
 */
#include "world/football/ScoreBoardView.h"

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "world/build/MeshParts.h"

#include <fmt/format.h>

namespace Game::Runtime::Gameplay::World::Football {

namespace {

// Segments a..g of a seven-segment digit.
constexpr uint8_t Segments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void Digit(Engine::Mesh& mesh, int d, float x, const glm::vec4& color) {
    const float w = 0.7f, h = 0.6f, t = 0.14f;
    struct Seg { float x, y; bool horizontal; };
    // Bar positions before the shift, the bottom bar at y 0 and the top one at 1.2. Bit i of a
    // digit's mask lights entry i, so this order and the mask table must stay matched.
    const Seg segs[7] = {{0, 2 * h, true}, {w / 2, 1.5f * h, false}, {w / 2, 0.5f * h, false}, {0, 0, true},
                         {-w / 2, 0.5f * h, false}, {-w / 2, 1.5f * h, false}, {0, h, true}};
    for (int i = 0; i < 7; ++i) {
        if (!(Segments[d] & (1 << i))) continue;
        const glm::vec3 size = segs[i].horizontal ? glm::vec3(w, t, 0.05f) : glm::vec3(t, h, 0.05f);
        // Taking h off y centres the digit: 0 to 1.2 becomes -0.6 to 0.6.
        Engine::MeshBuilder::Append(mesh, Engine::MeshBuilder::Box(size, color),
                                    MeshParts::At({x + segs[i].x, segs[i].y - h, 0.0f}));
    }
}

}  // namespace

Engine::Mesh ScoreBoardView::DigitsMesh(const std::string& text) {
    Engine::Mesh mesh;
    const float step = 1.0f;
    // The five characters of "0 : 0" stand at -2 to 2; a space takes a step but adds nothing.
    const float start = -0.5f * step * static_cast<float>(text.size() - 1);
    for (size_t i = 0; i < text.size(); ++i) {
        const float x = start + step * static_cast<float>(i);
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            Digit(mesh, c - '0', x, {1.0f, 0.85f, 0.3f, 1.0f});
        } else if (c == ':') {
            for (float y : {-0.3f, 0.3f})
                Engine::MeshBuilder::Append(mesh, Engine::MeshBuilder::Box({0.14f, 0.14f, 0.05f}, {1, 1, 1, 1}),
                                            MeshParts::At({x, y, 0.0f}));
        }
    }
    return mesh;
}

void ScoreBoardView::SetScore(int32_t red, int32_t blue) {
    // Each count shows its last two digits, so 103 reads 3.
    _text = fmt::format("{} : {}", red % 100, blue % 100);
    if (_digits) _digits->Mesh = std::make_shared<Engine::Mesh>(DigitsMesh(_text));
}

}  // namespace Game::Runtime::Gameplay::World::Football
