/*
 * Checks how an animation passes events to its listeners, both its own and those relayed from the
 * view set as its dispatcher. Tests raise events by hand on either side and read one shared list
 * of lines, so the order between listeners is checked too. The relay has to survive late
 * listeners, a repeated or replaced view, disposal, and a listener that removes itself.
 */
#include "match3/view/animation/core/event_animation.h"

namespace calverin {
namespace {

/// An animation that raises what the test tells it to, and relays the view that the test gives it.
class TestEffect final : public EventAnimation {
public:
    using EventAnimation::DispatchEvent;
    using EventAnimation::SetEventDispatcher;
};

/// What a skeletal view raises, as the view of a pooled element would.
class TestView final : public AnimationEventRelay {};

/// Each listener writes what it hears, after its name.
class Heard : public Object {
public:
    // Binds the callback to this object, and listeners made from the same Heard write into one
    // list.
    AnimationEventListener Listener(std::string name) {
        return Bind(this, [this, name](const std::string& eventId) { lines.push_back(Concat(name, ":", eventId)); });
    }

    std::vector<std::string> lines;
};

TEST(EventAnimation, ListenersHearTheAnimationAndItsViewHoweverLateTheyCome) {
    const auto effect = Make<TestEffect>();
    const auto view = Make<TestView>();
    const auto heard = Make<Heard>();
    effect->AddEventListener(heard->Listener("early"));
    effect->SetEventDispatcher(view);
    // Twice the same view relays once.
    effect->SetEventDispatcher(view);
    effect->AddEventListener(heard->Listener("late"));
    // A null listener is accepted and ignored, while an empty event id throws.
    effect->AddEventListener(nullptr);

    effect->DispatchEvent("Hit");
    view->DispatchEvent("Ready");
    EXPECT_THAT(heard->lines, testing::ElementsAre("early:Hit", "late:Hit", "early:Ready", "late:Ready"));
    EXPECT_THROW(effect->DispatchEvent(""), ArgumentException);
}

TEST(EventAnimation, OnceDisposedItHearsNothingOfTheViewThatGoesOnToServeAnother) {
    const auto view = Make<TestView>();
    const auto heard = Make<Heard>();
    const auto first = Make<TestEffect>();
    first->SetEventDispatcher(view);
    first->AddEventListener(heard->Listener("first"));
    // Disposal itself raises "Disposed", which the listener still hears, and then cuts the link to
    // the view. The later "Ready" therefore reaches only the second effect.
    first->Dispose();

    const auto second = Make<TestEffect>();
    second->SetEventDispatcher(view);
    second->AddEventListener(heard->Listener("second"));
    view->DispatchEvent("Ready");
    EXPECT_THAT(heard->lines, testing::ElementsAre("first:Disposed", "second:Ready"));
}

TEST(EventAnimation, AnotherViewTakesOverTheRelayAndAListenerMayLeaveWhileItHears) {
    const auto effect = Make<TestEffect>();
    const auto oldView = Make<TestView>();
    const auto newView = Make<TestView>();
    const auto heard = Make<Heard>();
    effect->SetEventDispatcher(oldView);
    // Declared before it is bound because the callback captures it by reference to remove itself.
    AnimationEventListener leaving;
    leaving = Bind(heard.get(), [&](const std::string& eventId) {
        heard->lines.push_back(Concat("leaving:", eventId));
        effect->RemoveEventListener(leaving);
    });
    effect->AddEventListener(leaving);
    effect->AddEventListener(heard->Listener("staying"));
    effect->SetEventDispatcher(newView);

    oldView->DispatchEvent("Ready");
    // The first listener leaves during this event, and the one after it must not be skipped.
    newView->DispatchEvent("Hit");
    newView->DispatchEvent("Ready");
    EXPECT_THAT(heard->lines, testing::ElementsAre("leaving:Hit", "staying:Hit", "staying:Ready"));
}

}  // namespace
}  // namespace calverin
