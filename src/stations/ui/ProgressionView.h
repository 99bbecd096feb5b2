#pragma once
// One build task on screen. While it waits for payment: its cost lines against what the player
// owns (a tap on a line shows where its resource comes from), a run button that pays (it pulses
// while the cost is covered) and, when enabled, a button that offers the missing resource. While
// it builds: the countdown bar.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/templates/ObjectTemplate.h"
#include "platform/tween/Tween.h"
#include "stations/progression/ResourcesAmounts.h"

#include <string>
#include <vector>

namespace Engine::Di {
class Container;
}
namespace Engine::Ui {
class Button;
class RectTransform;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Gameplay::Stations {
class ProgressionTask;
}
namespace Game::Runtime::Services::Items {
class ItemGenerator;
}

namespace Game::Runtime::UI {

class IObjectOriginInfo;
class ProgressionViewProgressBar;
class HandHint;
class UIButton;
class UIResourceItem;

class ProgressionView final : public Engine::Component {
public:
    // Builds the view under `parent` (`width` wide); the payment step above, the bar in its place.
    static ProgressionView& Build(Engine::Ui::RectTransform& parent, const std::string& name, float width,
                                  glm::vec2 position, bool showGetResourcesButton);

    // One cost line (a `UIResourceItem`), made by the item generator under the view's content.
    static Engine::ObjectTemplate ResourceItemTemplate(std::string name);

    // The quests' navigation, which the cost lines ask where a resource comes from, and the item
    // generator that makes the cost lines.
    void Construct(Engine::Di::Container& container);
    void InjectDependencies(Engine::Di::Container& container) override { Construct(container); }
    void SetInfoProvider(IObjectOriginInfo* infoProvider);

    void Bind(Gameplay::Stations::ProgressionTask& task);
    void Unbind();
    // Makes the first `count` cost lines ahead of need (behind the loading screen).
    void PrepareLines(size_t count);
    // A view used before, about to be bound again: no pulse, glare or hand left from its last task.
    void ResetLook();
    void UpdateState();
    void ShowResourcesStep();
    void ShowProgressStep();
    void ResourcesChanged(const std::vector<Gameplay::Stations::ResourcesAmounts>& amounts);
    void GetResourcesUpdate(bool shown, const Data::Configs::ResourceCost& resource);
    void PressButton();
    void GetResources();
    void HideRunButton();
    void SetButtonText(const std::string& text);
    // The hand that taps the run button.
    void ShowHint();
    void HideHint();
    bool IsHintShown() const;

    Gameplay::Stations::ProgressionTask* Task() const { return _task; }
    UIButton* RunButton() const { return _runButton; }
    UIButton* GetResourcesButton() const { return _getResourcesButton; }
    ProgressionViewProgressBar* ProgressBar() const { return _progress; }
    // The cost lines as they read ("12/40", a tick's amount once covered), for the UI dump and tests.
    std::vector<std::string> CostTexts() const;
    // The cost line's search button (a press shows where its resource comes from), or none.
    Engine::Ui::Button* CostLineButton(size_t index) const;

    Engine::Event<> OnRunButtonClick;

protected:
    void OnDestroy() override;

private:
    struct Line {
        UIResourceItem* Item = nullptr;
        Engine::Ui::Text* Done = nullptr;
        Engine::Ui::Text* Amount = nullptr;
        Engine::GameObject* Root = nullptr;
        Engine::Ui::Button* Search = nullptr;
        Data::ResourceType Type = Data::ResourceType::Coin;
    };
    Line* LineAt(size_t index);  // none when no line can be made

    UIButton* _runButton = nullptr;
    Engine::GameObject* _runButtonGlare = nullptr;
    HandHint* _hint = nullptr;
    Engine::GameObject* _resourcesView = nullptr;
    ProgressionViewProgressBar* _progress = nullptr;
    Engine::Ui::RectTransform* _content = nullptr;
    bool _showGetResourcesButton = false;
    UIButton* _getResourcesButton = nullptr;
    std::vector<Line> _items;
    Gameplay::Stations::ProgressionTask* _task = nullptr;
    IObjectOriginInfo* _infoProvider = nullptr;
    Services::Items::ItemGenerator* _itemGenerator = nullptr;
    // Lines read what is still missing rather than collected against needed; no view asks for it.
    bool _useShortText = false;
    bool _showRunButton = true;
    bool _glare = false;
    Engine::TweenPtr _runButtonTween;
    Engine::TweenPtr _getResourcesTween;
    int _getResourcesGeneration = 0;
    std::string _simpleRunButtonText;
    Engine::SubscriptionBag _taskSubscriptions;
    Engine::SubscriptionBag _presses;
};

}  // namespace Game::Runtime::UI
