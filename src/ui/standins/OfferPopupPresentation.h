#pragma once
// Stand-in for the offer pop-up until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::UI {

class OfferPopupPresentation final {};

}  // namespace Game::Runtime::UI
