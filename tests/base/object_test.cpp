/*
 * Checks how long objects live and when calls still reach them. A Ref owns its object, a Weak only
 * watches it, and a Delegate holds its target only through a pinned copy; Bell's ring count shows
 * which calls got through. The live counts and the switch for counting by class are shared state,
 * so a test compares with an earlier count or turns the switch off again.
 */
#include "base/object.h"

#include <gtest/gtest.h>

#include "base/event.h"

namespace platform {
namespace {

class IBell : public virtual Object {
public:
    virtual void Ring(int times) = 0;
};

class Bell final : public IBell {
public:
    void Ring(int times) override { rings += times; }
    void RingOnce() { ++rings; }

    int rings = 0;
};

class Gong final : public virtual Object {};

// Asks for a reference to itself while its constructor runs; Make() then throws, and nothing of it
// stays in the live count.
class BoundTooEarly final : public virtual Object {
public:
    BoundTooEarly() { Self(this); }
};

using RingDelegate = Delegate<void(int)>;

TEST(Ref, ThrowsWhenEmptyAndCastsByTheRealClass) {
    const Ref<Object> bell = Make<Bell>();

    EXPECT_THROW(Ref<Bell>()->RingOnce(), NullReferenceException);
    EXPECT_EQ(As<IBell>(bell), bell);
    EXPECT_FALSE(TryAs<Gong>(bell));
    EXPECT_THROW(As<Gong>(bell), InvalidCastException);
    EXPECT_FALSE(As<Gong>(Ref<Object>()));
    EXPECT_EQ(bell->typeName(), "Bell");
}

TEST(Ref, IsTheOnlyOwner) {
    const std::size_t before = Object::liveCount();
    Ref<Bell> bell = Make<Bell>();
    const Weak<IBell> weak = bell;
    weak->Ring(2);
    EXPECT_EQ(bell->rings, 2);

    bell = nullptr;
    EXPECT_FALSE(weak.Lock());
    EXPECT_THROW(Make<BoundTooEarly>(), InvalidOperationException);
    EXPECT_EQ(Object::liveCount(), before);
}

class ThrowsOnCreated final : public virtual Object {
    // Make() runs this hook, so the exception leaves Make() and the object has to come off the
    // counts again.
    void OnCreated() override { throw InvalidOperationException("refused"); }
};

std::size_t LiveOf(const std::string& name) {
    const auto counts = Object::liveCountsByClass();
    const auto found = counts.find(name);
    return found == counts.end() ? 0 : found->second;
}

TEST(Object, CountsTheLiveOnesByConcreteClassOnlyWhileSwitchedOn) {
    Ref<Bell> uncounted = Make<Bell>();
    Object::SetCountingByClass(true);
    Ref<IBell> bell = Make<Bell>();
    const Ref<Gong> gong = Make<Gong>();
    EXPECT_THROW(Make<ThrowsOnCreated>(), InvalidOperationException);
    // Made before counting began, so its end must not lower the count: Bell stays at 1 for the
    // other one.
    uncounted = nullptr;
    EXPECT_EQ(LiveOf("platform::(anonymous namespace)::Bell"), 1u);
    EXPECT_EQ(LiveOf("platform::(anonymous namespace)::Gong"), 1u);
    EXPECT_EQ(LiveOf("platform::(anonymous namespace)::ThrowsOnCreated"), 0u);

    Object::SetCountingByClass(false);
    const Ref<Gong> madeWhileOff = Make<Gong>();
    // Counted while the switch was on, so its end is still subtracted, whereas the Gong made while
    // off is not added: 1, not 2.
    bell = nullptr;
    EXPECT_EQ(LiveOf("platform::(anonymous namespace)::Bell"), 0u);
    EXPECT_EQ(LiveOf("platform::(anonymous namespace)::Gong"), 1u);
}

TEST(Delegate, IsEqualByObjectAndMethod) {
    const auto a = Make<Bell>();
    const auto b = Make<Bell>();
    const RingDelegate ring = Bind<&Bell::Ring>(a);

    EXPECT_TRUE(ring == RingDelegate(Bind<&Bell::Ring>(a)));
    EXPECT_FALSE(ring == RingDelegate(Bind<&Bell::Ring>(b)));
    EXPECT_FALSE(ring == RingDelegate(Bind<&Bell::RingOnce>(a)));
}

TEST(Delegate, HoldsItsTargetOnlyWhenPinned) {
    auto bell = Make<Bell>();
    const Weak<Bell> weak = bell;
    const RingDelegate subscription = Bind<&Bell::Ring>(bell);
    RingDelegate completion = subscription.Pinned();

    bell = nullptr;
    completion(3);
    EXPECT_EQ(weak->rings, 3);

    completion = nullptr;
    EXPECT_FALSE(weak);
    subscription(1);
}

TEST(Delegate, AbandonedPinsLetTheirTargetsGoUncalled) {
    auto bell = Make<Bell>();
    const Weak<Bell> weak = bell;
    const RingDelegate completion = RingDelegate(Bind<&Bell::Ring>(bell)).Pinned();
    RingDelegate copy = completion;
    RingDelegate moved = std::move(copy);
    bell = nullptr;

    // Releases the pins of the original and of the moved copy alike; calls through them then do
    // nothing.
    DelegateCore::AbandonPins();
    EXPECT_FALSE(weak);
    completion(1);
    moved(1);

    // What is pinned afterwards is held again.
    bell = Make<Bell>();
    const Weak<Bell> next = bell;
    const RingDelegate later = RingDelegate(Bind<&Bell::Ring>(bell)).Pinned();
    bell = nullptr;
    later(2);
    EXPECT_EQ(next->rings, 2);
}

TEST(Delegate, OfAnOlderGenerationDoesNothing) {
    const auto bell = Make<Bell>();
    const RingDelegate method = Bind<&Bell::Ring>(bell);
    // Bound to the bell's current generation, so it goes silent with the method though the bell
    // still lives.
    const Action lambda = Bind(bell.get(), [&] { bell->RingOnce(); });

    bell->BeginGeneration();
    method(1);
    lambda();
    EXPECT_EQ(bell->rings, 0);
}

TEST(Delegate, MayOverwriteItselfWhileRunning) {
    std::string heard;
    Action action = [&, text = std::string(64, 'x')] {
        // Clearing the delegate must not destroy the running closure, since text is read from it
        // on the next line.
        action = nullptr;
        heard = text;
    };
    action();
    EXPECT_EQ(heard.size(), 64u);
}

TEST(Event, KeepsDuplicatesAndRaisesOverASnapshot) {
    const auto bell = Make<Bell>();
    Event<int> event;
    // The first two raises each remove one Ring but still call those in their snapshot: two rings
    // of 1 give 2, one of 10 gives 12, and 100 finds none left.
    event.Add([&] { event.Remove(Bind<&Bell::Ring>(bell)); });
    event.Add(Bind<&Bell::Ring>(bell));
    event.Add(Bind<&Bell::Ring>(bell));

    event.Raise(1);
    EXPECT_EQ(bell->rings, 2);
    event.Raise(10);
    EXPECT_EQ(bell->rings, 12);
    event.Raise(100);
    EXPECT_EQ(bell->rings, 12);
}

}  // namespace
}  // namespace platform
