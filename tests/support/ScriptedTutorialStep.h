#pragma once
// A tutorial step that shows nothing and ends at once, under the name and class of a real one:
// gives the tutorial service a step list in tests of what the tutorial gates.
#include "flow/tutorial/ITutorialStep.h"

#include <memory>
#include <string>
#include <utility>

namespace TestSupport {

class ScriptedTutorialStep final : public Game::Runtime::Systems::ITutorialStep {
public:
    ScriptedTutorialStep(std::string name, std::string className)
        : _name(std::move(name)), _class(std::move(className)) {}
    std::string_view Name() const override { return _name; }
    std::string_view ClassName() const override { return _class; }
    void OnPrepare() override {}
    void OnCompleted() override {}
    Engine::Task<void> Execute(Engine::CancellationToken, std::function<void()> started) override {
        started();
        co_return;
    }

private:
    std::string _name, _class;
};

}  // namespace TestSupport
