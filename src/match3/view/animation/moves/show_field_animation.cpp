/*
 * Builds the whole entrance as one animation, in which the field's appearance runs in parallel
 * with delayed diagonal lines of elements, then hides the elements and plays it. OnComplete sets
 * the field's final state again, so that an entrance cut short still ends with the field shown at
 * full scale.
 */
#include "match3/view/animation/moves/show_field_animation.h"

#include <algorithm>
#include <map>

#include "localization/lang.h"
#include "match3/view/scene/field_view.h"

namespace calverin {
namespace {

constexpr float APPEAR_ELEMENTS_DELAY_SECONDS = 0.14f;
constexpr float APPEAR_ELEMENT_LINES_DELAY_SECONDS = 0.01f;

}  // namespace

ShowFieldAnimation::ShowFieldAnimation(IGameplayAnimationFactory& animationFactory, IFieldView& fieldView,
                                       PlacedViews elements)
    : _animationFactory(animationFactory), _fieldView(fieldView), _elements(std::move(elements)) {}

void ShowFieldAnimation::DoExecute() {
    Trace("Show game field");
    // Built first: each element's appearance remembers the scale to which it returns.
    const Ref<IAnimation> appear = _animationFactory.CreateParallelAnimation(
        {_animationFactory.CreateFieldAppear(), Delayed(APPEAR_ELEMENTS_DELAY_SECONDS, CreateElementLines())});
    // Must come before the field is shown, or the elements would be visible at full size until
    // their line's turn.
    for (const auto& [view, cell] : _elements) {
        view->setLocalScale(Vec3(0));
    }
    _fieldView.Show();
    ExecuteChildTaskAndComplete(appear, AnimationErrorCode::FIELD_APPEAR_FAILED, "Field appear failed",
                                Lang::animationErrorPlayFailedMsg);
}

void ShowFieldAnimation::OnComplete() {
    _fieldView.Show();
    _fieldView.fieldContainer()->setLocalScale(Vec3(1));
    Animation::OnComplete();
}

Ref<IAnimation> ShowFieldAnimation::CreateElementLines() const {
    int maxX = 0;
    for (const auto& [view, cell] : _elements) {
        maxX = std::max(maxX, cell.x);
    }
    std::map<int, std::vector<Ref<IAnimation>>> lines;
    for (const auto& [view, cell] : _elements) {
        // Cells on one diagonal share an index, counted from the rightmost column in use. With
        // maxX at 8, cell (8,0) gets 0, while (7,0) and (8,1) both get 1 and so start 0.01 seconds
        // later. These delays add to the 0.14 seconds that hold back all the lines.
        lines[maxX - cell.x + cell.y].push_back(_animationFactory.CreateElementAppear(view));
    }
    const Ref<ICompositeAnimation> all = _animationFactory.CreateParallelAnimation();
    for (const auto& [index, line] : lines) {
        all->Add(Delayed(index * APPEAR_ELEMENT_LINES_DELAY_SECONDS, _animationFactory.CreateParallelAnimation(line)));
    }
    return all;
}

Ref<IAnimation> ShowFieldAnimation::Delayed(float seconds, Ref<IAnimation> animation) const {
    const Ref<ICompositeAnimation> sequence = _animationFactory.CreateSequenceAnimation();
    sequence->Append(_animationFactory.CreateDelay(seconds)).Append(std::move(animation));
    return sequence;
}

}  // namespace calverin
