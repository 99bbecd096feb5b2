/*
 * Shows the selected skin's details over its picture: the locked look, the bonus rows and what
 * must be done to unlock it. Show can be called again for each selection; it reuses the rows made
 * earlier and sets the visibility of every part anew.
 */
#include "customization/ui/SkinPreviewPanel.h"

#include "customization/BonusViewFactory.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "customization/ui/SkinBonusView.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace Game::Runtime::UI {

using namespace Data::Configs;

namespace {
// Whole numbers with their thousands grouped, as the English texts write them: 1,000,000.
std::string SafeGrouped(int64_t value) {
    std::string digits = std::to_string(value);
    // Inserts commas from the right, so earlier positions stay valid: 1000000 becomes 1000,000 and
    // then 1,000,000. For negatives the loop stops at 1, which keeps a comma from following the
    // minus sign.
    for (int i = static_cast<int>(digits.size()) - 3; i > (value < 0 ? 1 : 0); i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return digits;
}
}  // namespace

void SkinPreviewPanel::Show(const TrainItemConfig& item, bool owned, const SkinUiConfig& ui, int32_t progress) {
    if (_fade) _fade->SetActive(!owned);
    if (_lockIcon) _lockIcon->SetActive(!owned);
    const size_t n = item.Bonuses.size();
    if (_bonusesContainer) _bonusesContainer->gameObject().SetActive(item.HasBonuses());
    // Rows are added up to the largest count needed so far and are not removed. After a skin with
    // three bonuses, one with a single bonus reuses the first row and hides the other two.
    while (_bonuses.size() < n && _bonusViewFactory && _bonusesContainer) {
        auto* view = _bonusViewFactory->CreatePreview(*_bonusesContainer);
        // Without this exit a factory that returns null would keep the loop running forever.
        if (!view) break;
        _bonuses.push_back(view);
    }
    for (size_t i = 0; i < _bonuses.size(); ++i) {
        if (i < n)
            _bonuses[i]->Setup(item.Bonuses[i], ui);
        else
            _bonuses[i]->Hide();
    }
    if (!_lockExplanation) return;
    std::optional<std::string> title;
    std::optional<std::string> line;
    const auto& condition = item.UnlockCondition;
    // An owned skin, or a condition not handled below, leaves the title unset, which hides the
    // whole explanation.
    if (!owned) {
        if (condition.As<NoAdsPassCondition>()) {
            title = LocKeys::BuyNoAdsPassToUnlock();
        } else if (const auto* board = condition.As<LeaderboardCondition>()) {
            std::string name;
            if (board->EventId == Data::LeaderboardEventId::FirstToTheStation) name = LocKeys::FirstToTheStation();
            if (board->EventId == Data::LeaderboardEventId::TicketRush) name = LocKeys::TicketRush();
            title = fmt::format(fmt::runtime(LocKeys::Finish1stInThe0Event()), "<color=#F6FF88>" + name + "</color>");
        } else if (const auto* days = condition.As<LoginDaysCondition>()) {
            title = fmt::format(fmt::runtime(LocKeys::LogInFor0Days()), days->Days);
            // Progress is capped at the goal, so 9 days out of 7 reads 7/7.
            line = fmt::format("{0}/{1}", std::min(progress, days->Days), days->Days);
        } else if (const auto* passengers = condition.As<PassengersTransportedCondition>()) {
            const std::string count = SafeGrouped(passengers->Count);
            title = fmt::format(fmt::runtime(LocKeys::Transport0PassengersToUnlock()), count);
            line = SafeGrouped(std::min<int64_t>(progress, passengers->Count)) + "/" + count;
        } else if (const auto* locations = condition.As<LocationsUnlockedCondition>()) {
            title = fmt::format(fmt::runtime(LocKeys::Unlock0Locations()), locations->Count);
            line = fmt::format("{0}/{1}", progress, locations->Count);
        }
    }
    _lockExplanation->SetActive(title.has_value());
    if (!title) return;
    if (_lockExplanationTitleText) {
        _lockExplanationTitleText->gameObject().SetActive(true);
        _lockExplanationTitleText->SetText(*title);
    }
    if (_lockExplanationProgressText) {
        // Conditions with nothing to count, such as the no-ads pass, set no line, so the progress
        // text left by the previous skin is hidden.
        _lockExplanationProgressText->gameObject().SetActive(line.has_value());
        if (line) _lockExplanationProgressText->SetText(*line);
    }
}

}  // namespace Game::Runtime::UI
