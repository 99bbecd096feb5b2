/*
 * Draws the UI lists that uiProvider hands over on top of what frameFbo already holds, blended and
 * without a depth test. Each list is uploaded whole into one shared pair of buffers, then its
 * commands are drawn in stored order, so later ones cover earlier ones. A list or command whose
 * indices do not fit is skipped with a warning while the others still draw.
 */
#include "platform/render/RendererImpl.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Engine {

void Renderer::Impl::DrawUi() {
    if (!uiProvider) return;
    std::vector<const UiDrawList*> lists;
    uiProvider(lists);
    if (lists.empty()) return;

    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo);
    glViewport(0, 0, frameSize.x, frameSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(uiProgram);
    glUniform2f(uiScreen, static_cast<float>(frameSize.x), static_cast<float>(frameSize.y));
    glUniform1i(uiTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(uiVao);
    for (const UiDrawList* list : lists) {
        if (!list || list->Commands.empty() || list->Indices.empty()) continue;
        const auto vertexCount = static_cast<uint32_t>(list->Vertices.size());
        // One bad index drops the whole list, since the GPU would fetch outside the vertex buffer.
        // With 4 vertices the valid indices are 0 to 3.
        if (std::any_of(list->Indices.begin(), list->Indices.end(), [&](uint32_t i) { return i >= vertexCount; })) {
            WarnOnce(list, "[Renderer] UI draw list has indices past its vertices; not drawn");
            continue;
        }
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->Vertices.size() * sizeof(UiVertex)),
                     list->Vertices.data(), GL_STREAM_DRAW);
        // The element buffer binding is stored in the bound vertex array, so uiVao has to be bound
        // before this.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->Indices.size() * sizeof(uint32_t)),
                     list->Indices.data(), GL_STREAM_DRAW);
        for (const UiDrawCommand& cmd : list->Commands) {
            if (cmd.IndexCount == 0) continue;
            // Added in 64 bits because a 32-bit sum could wrap: 4294967295 + 3 would become 2 and
            // pass the test.
            if (static_cast<uint64_t>(cmd.FirstIndex) + cmd.IndexCount > list->Indices.size()) {
                WarnOnce(&cmd, "[Renderer] UI draw command runs past its list's indices; skipped");
                continue;
            }
            if (cmd.Clip.z >= 0) {
                if (cmd.Clip.z == 0 || cmd.Clip.w <= 0) continue;  // clipped away entirely
                glEnable(GL_SCISSOR_TEST);
                // Scissor rows count from the bottom edge: in a frame 1080 high, a clip at y 100
                // with height 50 starts at 1080 - 150 = 930.
                glScissor(cmd.Clip.x, frameSize.y - (cmd.Clip.y + cmd.Clip.w), cmd.Clip.z, cmd.Clip.w);
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glBindTexture(GL_TEXTURE_2D, TextureName(cmd.Texture));
            const glm::vec2 uvScale = cmd.Texture ? cmd.Texture->UvScale : glm::vec2(1.0f);
            glUniform2f(uiUvScale, uvScale.x, uvScale.y);
            // Set for each command, as the one before may have used the other mode. Additive
            // leaves the target's alpha as it was.
            if (cmd.Additive)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glUniform1i(uiGrayscale, cmd.Grayscale ? 1 : 0);
            glUniform1i(uiAlphaFromRed, cmd.AlphaFromRed ? 1 : 0);
            // The last argument is a byte offset into the index buffer: FirstIndex 6 becomes 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.IndexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<uintptr_t>(cmd.FirstIndex) * sizeof(uint32_t)));
            ++stats.DrawCalls;
            ++stats.UiCommands;
            stats.Triangles += cmd.IndexCount / 3;
        }
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace Engine
