// One piece of a conveyor's belt, which stands still or runs either way in the loops that fit its shape.
#pragma once

#include "presentation/scene/elements/element_views.h"

namespace calverin {

class IConveyorAnimatedView : public virtual Object {
public:
    virtual void Setup(std::string idleName, std::string moveName, std::string moveInverseName) = 0;
    virtual void Idle() = 0;
    virtual void Move(bool isInverse) = 0;
};

class ConveyorAnimatedView final : public AnimatedGameElementView, public IConveyorAnimatedView {
public:
    void Setup(std::string idleName, std::string moveName, std::string moveInverseName) override;
    void Idle() override { SetState(_idleName); }
    void Move(bool isInverse) override { SetState(isInverse ? _moveInverseName : _moveName); }

    std::string ToString() const override { return "ConveyorAnimatedView{}"; }

private:
    std::string _idleName;
    std::string _moveName;
    std::string _moveInverseName;
};

}  // namespace calverin
