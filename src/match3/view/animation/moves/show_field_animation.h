// The board's entrance: the field grows, and its elements pop in by diagonals from the top right.
#pragma once

#include "match3/view/animation/gameplay_animation_factory.h"

namespace calverin {

class ShowFieldAnimation final : public Animation {
public:
    ShowFieldAnimation(IGameplayAnimationFactory& animationFactory, IFieldView& fieldView, PlacedViews elements);

private:
    void DoExecute() override;
    void OnComplete() override;
    void DoManagedDispose() override { _elements.clear(); }

    Ref<IAnimation> CreateElementLines() const;
    Ref<IAnimation> Delayed(float seconds, Ref<IAnimation> animation) const;

    IGameplayAnimationFactory& _animationFactory;
    IFieldView& _fieldView;
    PlacedViews _elements;
};

}  // namespace calverin
