/*
 * Stores the three state names that Idle and Move later hand to SetState, passing each through
 * RequireNotEmpty first.
 */
#include "match3/view/animation/moves/conveyor_animated_view.h"

namespace calverin {

void ConveyorAnimatedView::Setup(std::string idleName, std::string moveName, std::string moveInverseName) {
    _idleName = RequireNotEmpty(std::move(idleName), "idleName");
    _moveName = RequireNotEmpty(std::move(moveName), "moveName");
    _moveInverseName = RequireNotEmpty(std::move(moveInverseName), "moveInverseName");
}

}  // namespace calverin
