/*
 * Draws one textured quad over the element's rect, turning the uv rect's position and size into
 * two opposite corners.
 */
#include "platform/ui/RawImage.h"

#include "platform/ui/RectTransform.h"

namespace Engine::Ui {

void RawImage::Populate(UiMesh& mesh, const glm::mat4& world, float alpha) {
    UiMesh::State state;
    state.Texture = TextureRef.get();
    state.Grayscale = Grayscale;
    mesh.Begin(state, world, alpha);
    mesh.Quad(Rect().Rect(), {UvRect.x, UvRect.y, UvRect.x + UvRect.z, UvRect.y + UvRect.w}, Color);
}

}  // namespace Engine::Ui
