#include "match3/view/animation/core/awaited_events.h"

#include "match3/view/animation/core/event_animation.h"
#include "resources/asset.h"

namespace calverin {
namespace {

std::string ElementTemplate(const Asset& element) {
    return Concat("Prefabs/Gameplay/Elements/", element.GetFullName());
}

std::string EffectTemplate(std::string_view name) {
    return Concat("Prefabs/Gameplay/Animations/", Asset::GameplayAnimation(std::string(name), false).GetFullName());
}

}  // namespace

const std::vector<AwaitedEvent>& GetAwaitedEvents() {
    using namespace AnimationEvent;
    static const std::vector<AwaitedEvent> events{
        // The line's rockets and the wave along them start here.
        {ElementTemplate(Asset::GameplayElement(ComboType::Line)), EnumName(AnimationId::Destroy), kDestroyed},
        {EffectTemplate("BoosterHammerApply"), "BoosterHammerApply", kHit},
        {EffectTemplate("BoosterExplosiveApply"), "BoosterExplosiveApply", kHit},
        // The new combo shows.
        {EffectTemplate("ComboGrid"), "ComboGridMainElement", kReady},
        // Every element sets off for its new cell.
        {EffectTemplate("Shuffle"), "ShowLabel", kReady},
        // The crystals fly out.
        {ElementTemplate(Asset::GameplayElement(ElementType::Casket)), EnumName(AnimationId::Activate), kReady},
        {ElementTemplate(Asset::GameplayElement(ComboType::Rainbow)), EnumName(AnimationId::BoosterRainbowApply),
         kReady},
    };
    return events;
}

}  // namespace calverin
