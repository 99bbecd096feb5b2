#pragma once
// Keeps a copy of the player's row pinned to the top or bottom edge of the scrolling table while
// the real row is out of sight, and makes room for it in the viewport so no row hides under it.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <glm/glm.hpp>

namespace Engine::Ui {
class RectTransform;
class ScrollRect;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class LeaderboardRankView;

class LeaderboardPinnedRowHandler final : public Engine::Component {
public:
    enum class PinEdge : int32_t { None = 0, Top = 1, Bottom = 2 };

    void SetParts(Engine::Ui::ScrollRect& scroll, Engine::Ui::RectTransform& viewport, Engine::Ui::RectTransform& content,
                  Engine::Ui::RectTransform& pinnedRoot, LeaderboardRankView& pinnedRow);

    void TrackRow(Engine::Ui::RectTransform& row);
    void ForceVisible();
    void Clear();

    bool IsShown() const { return _isShown; }
    PinEdge Edge() const { return _edge; }
    bool IsForced() const { return _forcedVisible; }

    float _pinnedHeight = 180.0f;
    float _thresholdTop = 0.0f;
    float _thresholdBottom = 0.5f;
    float _reserveBottomToward = 160.0f;
    float _reserveBottomAway = 180.0f;
    float _reserveTopToward = 180.0f;
    float _reserveTopAway = 200.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Evaluate();
    void ShowAt(PinEdge edge);
    void Hide();
    void SetPinnedVisible(bool visible);
    void Reserve(PinEdge edge);

    Engine::Ui::ScrollRect* _scrollRect = nullptr;
    Engine::Ui::RectTransform* _viewport = nullptr;
    Engine::Ui::RectTransform* _content = nullptr;
    Engine::Ui::RectTransform* _pinnedRoot = nullptr;
    LeaderboardRankView* _pinnedRow = nullptr;
    Engine::Ui::RectTransform* _target = nullptr;
    bool _forcedVisible = false;
    bool _isShown = false;
    bool _placedTop = false;
    glm::vec2 _baseOffsetMin{0.0f}, _baseOffsetMax{0.0f};
    PinEdge _edge = PinEdge::None;
    float _prevNormalizedY = 1.0f;
    bool _scrollUp = false;
    Engine::Subscription _scrollSubscription;
};

}  // namespace Game::Runtime::UI
