/*
 * Records finished tutorial steps in a list searched from the front, where CompletedTutorStep adds
 * a name only once, so reporting a step again changes nothing.
 */
#include "frame/providers/TutorialDataProvider.h"

#include <algorithm>

namespace Game::Runtime::Data::Providers {

void TutorialDataProvider::CompletedTutorStep(std::string_view stepName) {
    if (!IsStepCompleted(stepName)) _completedTutorialCollection.emplace_back(stepName);
}

bool TutorialDataProvider::IsStepCompleted(std::string_view stepName) const {
    return std::find(_completedTutorialCollection.begin(), _completedTutorialCollection.end(), stepName) !=
           _completedTutorialCollection.end();
}

}  // namespace Game::Runtime::Data::Providers
