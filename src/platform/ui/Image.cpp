/*
 * Turns a sprite, or the atlas's white sprite when there is none, into quads or a triangle fan for
 * the UI mesh. Populate opens the mesh state, fits the rect to the sprite's aspect if asked, then
 * picks a path by type; the sliced, tiled and radial helpers add to the state it opened. Rects run
 * y up while v runs down the atlas, so the first v of a uv box belongs to the top edge of its
 * rect.
 */
#include "platform/ui/Image.h"

#include "platform/core/Log.h"
#include "platform/text/SpriteSheet.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {

// A miss stores null, so the image falls back to its plain colour; the overload by name keeps the
// current sprite instead.
void Image::SetSprite(int index, std::string_view sheet) {
    SpriteRef = SpriteAtlas::Default().Get(index, sheet);
    if (!SpriteRef) Log::Warning("[Image] No sprite {} in sheet \"{}\"", index, sheet);
}

bool Image::SetSprite(std::string_view name) {
    const Sprite* sprite = SpriteSheet::FindSprite(name);
    if (!sprite) return false;
    SpriteRef = sprite;
    return true;
}

void Image::SetNativeSize() {
    if (SpriteRef) Rect().SetSize(SpriteRef->Size);
}

// Negative tells the layout group that a plain colour has no preferred size.
glm::vec2 Image::PreferredSize() const { return SpriteRef ? SpriteRef->Size : glm::vec2(-1.0f); }

void Image::Populate(UiMesh& mesh, const glm::mat4& world, float alpha) {
    const Sprite* sprite = SpriteRef ? SpriteRef : &SpriteAtlas::Default().White();
    UiMesh::State state;
    state.Texture = sprite->Atlas;
    state.Grayscale = Grayscale;
    mesh.Begin(state, world, alpha);
    glm::vec4 r = Rect().Rect();
    // Shrinks the longer side around the centre. A square sprite in a 200 by 100 rect has aspect 1
    // against 2, so the width becomes 100 with 50 left free on both sides.
    if (PreserveAspect && SpriteRef && SpriteRef->Size.x > 0.0f && SpriteRef->Size.y > 0.0f) {
        const float aspect = SpriteRef->Size.x / SpriteRef->Size.y;
        const float w = r.z - r.x, h = r.w - r.y;
        if (w / std::max(h, 1e-6f) > aspect) {
            const float nw = h * aspect, cx = (r.x + r.z) * 0.5f;
            r.x = cx - nw * 0.5f;
            r.z = cx + nw * 0.5f;
        } else {
            const float nh = w / aspect, cy = (r.y + r.w) * 0.5f;
            r.y = cy - nh * 0.5f;
            r.w = cy + nh * 0.5f;
        }
    }
    const glm::vec4 uv = sprite->Uv;
    // Slicing and tiling need a sprite; without one these types end up as the plain quad below.
    if (Type == ImageType::Sliced && SpriteRef) {
        PopulateSliced(mesh, r, Color);
        return;
    }
    if (Type == ImageType::Tiled && SpriteRef) {
        PopulateTiled(mesh, r, Color);
        return;
    }
    if (Type != ImageType::Filled) {
        mesh.Quad(r, uv, Color);
        return;
    }
    const float amount = std::clamp(FillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    if (Fill == FillMethod::Radial360) {
        PopulateRadial(mesh, r, Color);
        return;
    }
    // The rect and its uvs are cut by the same share, so the picture is uncovered rather than
    // squeezed. At 0.25 of a 200 wide rect, 50 units show, measured from the side FillOrigin
    // names.
    glm::vec4 fr = r, fuv = uv;
    if (Fill == FillMethod::Horizontal) {
        const float w = (r.z - r.x) * amount, du = (uv.z - uv.x) * amount;
        if (FillOrigin == 1) {
            fr.x = r.z - w;
            fuv.x = uv.z - du;
        } else {
            fr.z = r.x + w;
            fuv.z = uv.x + du;
        }
    } else {
        const float h = (r.w - r.y) * amount, dv = (uv.w - uv.y) * amount;
        if (FillOrigin == 1) {  // from the top: v grows downwards in the atlas
            fr.y = r.w - h;
            fuv.w = uv.y + dv;
        } else {
            fr.w = r.y + h;
            fuv.y = uv.w - dv;
        }
    }
    mesh.Quad(fr, fuv, Color);
}

void Image::PopulateSliced(UiMesh& mesh, glm::vec4 r, glm::vec4 color) const {
    const Sprite& s = *SpriteRef;
    // Border in local units: left, bottom, right, top; shrunk when the rect is too small for it.
    glm::vec4 b = s.Border * BorderScale;
    const float w = r.z - r.x, h = r.w - r.y;
    // Opposite borders shrink by one factor until they just meet: 20 and 20 in a 30 wide rect give
    // k = 0.75, so 15 each and an empty middle.
    if (b.x + b.z > w && b.x + b.z > 0.0f) {
        const float k = w / (b.x + b.z);
        b.x *= k;
        b.z *= k;
    }
    if (b.y + b.w > h && b.y + b.w > 0.0f) {
        const float k = h / (b.y + b.w);
        b.y *= k;
        b.w *= k;
    }
    // Atlas uv per sprite pixel. The uv cuts below use the unscaled border, so BorderScale changes
    // the border's size on screen and not which pixels it shows.
    const float us = (s.Uv.z - s.Uv.x) / std::max(s.Size.x, 1.0f);
    const float vs = (s.Uv.w - s.Uv.y) / std::max(s.Size.y, 1.0f);
    const float xs[4] = {r.x, r.x + b.x, r.z - b.z, r.z};
    const float ys[4] = {r.y, r.y + b.y, r.w - b.w, r.w};
    const float u[4] = {s.Uv.x, s.Uv.x + s.Border.x * us, s.Uv.z - s.Border.z * us, s.Uv.z};
    // v runs top-down: the bottom edge of the rect is the last row.
    const float v[4] = {s.Uv.w, s.Uv.w - s.Border.y * vs, s.Uv.y + s.Border.w * vs, s.Uv.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) mesh.Quad({xs[i], ys[j], xs[i + 1], ys[j + 1]}, {u[i], v[j + 1], u[i + 1], v[j]}, color);
}

void Image::PopulateTiled(UiMesh& mesh, glm::vec4 r, glm::vec4 color) const {
    const Sprite& s = *SpriteRef;
    // The lower bounds keep the divisions by the tile size finite.
    const glm::vec2 tile = glm::max(s.Size * std::max(TileScale, 1e-3f), glm::vec2(1e-3f));
    const float w = r.z - r.x, h = r.w - r.y;
    if (w <= 0.0f || h <= 0.0f) return;
    // Running uvs past 1 works only if the sprite is its whole texture and that texture repeats;
    // inside an atlas it would show the neighbours. A 250 wide rect with 100 wide tiles spans 2.5
    // in u. TileOffset is applied on this path.
    const bool whole = s.Uv == glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
    if (whole && s.Atlas && s.Atlas->Repeat) {
        // The texture wraps by itself: one quad whose uvs run over as many tiles as fit.
        const glm::vec2 n{w / tile.x, h / tile.y};
        mesh.Quad(r, {TileOffset.x, TileOffset.y, TileOffset.x + n.x, TileOffset.y + n.y}, color);
        return;
    }
    // A grid of whole tiles from the top-left corner, the last row and column cut short; capped
    // so a tiny sprite on a huge rect cannot flood the mesh.
    const int cols = static_cast<int>(std::ceil(w / tile.x)), rows = static_cast<int>(std::ceil(h / tile.y));
    // Widened before multiplying so the product cannot overflow an int. Above the cap the sprite
    // is stretched once over the rect.
    if (static_cast<int64_t>(cols) * rows > 4096) {
        mesh.Quad(r, s.Uv, color);
        return;
    }
    for (int j = 0; j < rows; ++j) {
        const float y1 = r.w - static_cast<float>(j) * tile.y, y0 = std::max(r.y, y1 - tile.y);
        const float fv = (y1 - y0) / tile.y;
        for (int i = 0; i < cols; ++i) {
            const float x0 = r.x + static_cast<float>(i) * tile.x, x1 = std::min(r.z, x0 + tile.x);
            // The share of the tile that fits, applied to its uvs: in a 250 wide rect the third
            // 100 wide tile shows its left half.
            const float fu = (x1 - x0) / tile.x;
            mesh.Quad({x0, y0, x1, y1}, {s.Uv.x, s.Uv.y, s.Uv.x + (s.Uv.z - s.Uv.x) * fu, s.Uv.y + (s.Uv.w - s.Uv.y) * fv},
                      color);
        }
    }
}

void Image::PopulateRadial(UiMesh& mesh, glm::vec4 r, glm::vec4 color) const {
    const glm::vec4 uv = (SpriteRef ? SpriteRef : &SpriteAtlas::Default().White())->Uv;
    const glm::vec2 c{(r.x + r.z) * 0.5f, (r.y + r.w) * 0.5f};
    const glm::vec2 half{(r.z - r.x) * 0.5f, (r.w - r.y) * 0.5f};
    auto uvAt = [&](glm::vec2 p) {
        const float tx = (p.x - r.x) / std::max(r.z - r.x, 1e-6f);
        const float ty = (p.y - r.y) / std::max(r.w - r.y, 1e-6f);
        return glm::vec2(uv.x + (uv.z - uv.x) * tx, uv.w - (uv.w - uv.y) * ty);
    };
    // Angles in degrees, counter-clockwise from +x; the origin picks where the sweep starts.
    static const float kStart[4] = {270.0f, 0.0f, 90.0f, 180.0f};
    const float start = kStart[std::clamp(FillOrigin, 0, 3)];
    // Clockwise is a negative sweep, since angles grow counter-clockwise.
    const float sweep = 360.0f * std::clamp(FillAmount, 0.0f, 1.0f) * (FillClockwise ? -1.0f : 1.0f);
    auto edge = [&](float degrees) {
        const float a = glm::radians(degrees);
        const glm::vec2 d{std::cos(a), std::sin(a)};
        // Dividing by the larger component puts the direction on a unit square, which half then
        // stretches to the rect. So 45 degrees lands exactly on a corner whatever the rect's
        // proportions.
        const float k = 1.0f / std::max(std::fabs(d.x), std::fabs(d.y));
        return c + d * k * half;
    };
    std::vector<float> angles{start};
    // Break the sweep at the rect's corners so the fan follows the edges.
    const float step = sweep < 0.0f ? -1.0f : 1.0f;
    // Starts of 0 to 270 with a full turn either way span -360 to 630, and these corners run from
    // -675 to 765. From 270 clockwise by half a turn, 225 and 135 are kept, which gives three
    // triangles.
    for (int k = -8; k <= 8; ++k) {
        const float corner = 45.0f + 90.0f * static_cast<float>(k);
        const float rel = (corner - start) * step;
        if (rel > 0.0f && rel < std::fabs(sweep)) angles.push_back(corner);
    }
    angles.push_back(start + sweep);
    // Corners were added in rising order, but a clockwise sweep needs them falling. The start and
    // end stay where they are.
    std::sort(angles.begin() + 1, angles.end() - 1, [&](float a, float b) { return (a - start) * step < (b - start) * step; });
    const uint32_t centre = mesh.Vertex(c, uvAt(c), color);
    glm::vec2 prev = edge(angles[0]);
    uint32_t prevIndex = mesh.Vertex(prev, uvAt(prev), color);
    for (size_t i = 1; i < angles.size(); ++i) {
        const glm::vec2 p = edge(angles[i]);
        const uint32_t idx = mesh.Vertex(p, uvAt(p), color);
        mesh.Triangle(centre, prevIndex, idx);
        prevIndex = idx;
    }
}

}  // namespace Engine::Ui
