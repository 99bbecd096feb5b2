#pragma once
// One entry of the locations map: the location's picture, the line to the entry before it, and
// its card. Entries not shown yet are drawn in grey.
#include "platform/core/Component.h"
#include "platform/templates/ObjectTemplate.h"
#include "flow/locations/LocationScrollItemData.h"

namespace Engine::Ui {
class Image;
class RectTransform;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class LocationMapItemWidget;

class LocationMapItemView final : public Engine::Component {
public:
    LocationMapItemWidget* _widget = nullptr;
    Engine::Ui::Image* _locationPreview = nullptr;
    Engine::Ui::Image* _stroke = nullptr;

    LocationMapItemWidget& Widget() const { return *_widget; }
    void Bind(const LocationScrollItemData& data);
    void HideStroke();
    void FlipX();

    // An entry of the map, made by the item generator under the screen's list.
    static Engine::ObjectTemplate Template(std::string name);

private:
    static void BuildEntry(Engine::GameObject& root);
};

}  // namespace Game::Runtime::UI
