#pragma once
// The completed tutorial steps, by the simple class name of each step (case-sensitive).
#include <string>
#include <string_view>
#include <vector>

namespace Game::Runtime::Data::Providers {

class TutorialDataProvider {
public:
    void SetData(std::vector<std::string> completed) { _completedTutorialCollection = std::move(completed); }
    const std::vector<std::string>& GetData() const { return _completedTutorialCollection; }
    const std::vector<std::string>& CompletedTutorials() const { return _completedTutorialCollection; }

    void CompletedTutorStep(std::string_view stepName);
    bool IsStepCompleted(std::string_view stepName) const;

private:
    std::vector<std::string> _completedTutorialCollection;
};

}  // namespace Game::Runtime::Data::Providers
