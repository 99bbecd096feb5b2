#pragma once
// A screen-space canvas: the root of a UI tree. It scales a reference resolution to the screen
// (matching width, height or a blend, by `MatchWidthOrHeight` 0..1), draws above canvases of a
// lower `SortOrder` and receives touches before them. Its world space is screen pixels, y up.
#include "platform/core/Component.h"
#include "platform/render/UiDrawList.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Engine::Ui {

class RectTransform;

class Canvas final : public Component {
public:
    glm::vec2 ReferenceResolution{1080.0f, 1920.0f};
    float MatchWidthOrHeight = 0.5f;
    // On a screen narrower than the reference shape (a tall phone) match the width instead, so
    // rows laid out for the reference width keep their units across.
    bool MatchWidthWhenNarrower = false;
    int SortOrder = 0;

    // Screen pixels per canvas unit at the current screen size.
    float ScaleFactor() const;
    static float ScaleFor(glm::vec2 screen, glm::vec2 reference, float match);
    RectTransform& Rect() const;  // kept while the object's components stay the same
    const UiDrawList& DrawList() const { return _drawList; }
    UiDrawList& EditDrawList() { return _drawList; }

    // Enabled root canvases, lowest sort order first.
    static std::vector<Canvas*> Active();
    static void Active(std::vector<Canvas*>& out);  // the same, into a kept list

    // Places the canvas over the whole screen (the layout pass does this each frame).
    void FitScreen();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    UiDrawList _drawList;
    // The scale last worked out, and what it was worked out from.
    mutable glm::vec2 _scaledScreen{-1.0f}, _scaledReference{-1.0f};
    mutable float _scaledMatch = -1.0f;
    mutable float _scale = 1.0f;
    mutable RectTransform* _rect = nullptr;
    mutable uint32_t _rectComponents = 0;
    // The fit last made: for which rect, screen and scale, and the rect's change count after it.
    // While all of these stand, fitting again would write the same values.
    const RectTransform* _fitRect = nullptr;
    glm::vec2 _fitScreen{-1.0f};
    float _fitScale = 0.0f;
    uint32_t _fitChanges = 0;
};

}  // namespace Engine::Ui
