#pragma once
// Stand-in for the HUD's progress bar until the real widget exists: a filled image whose fill
// is kept within 0..1.
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::UI {

class UIProgressBarWithPercentage final : public Engine::Component {
public:
    void SetFillImage(Engine::Ui::Image& fill) {
        _fill = &fill;
        _fill->Type = Engine::Ui::ImageType::Filled;
        _fill->Fill = Engine::Ui::FillMethod::Horizontal;
        _fill->FillAmount = _progress;
    }
    float FillProgress() const { return _progress; }
    void SetProgressImmediately(float value) {
        // NaN would stick in the bar for good; treat it as empty.
        _progress = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
        if (_fill) _fill->FillAmount = _progress;
    }

private:
    Engine::Ui::Image* _fill = nullptr;
    float _progress = 0.0f;
};

}  // namespace Game::Runtime::UI
