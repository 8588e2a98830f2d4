/*
 * Small helpers shared by the level's window animations: they scale offsets to the real canvas,
 * and start, reveal or hide animated parts.
 */
#include "game/level/windows/part_motions.h"

#include "core/log.h"
#include "platform/ui/canvas/canvas.h"

namespace calverin {

Vec2 CanvasSizeOf(const UIComponent& part) {
    // Inactive objects are included, so a hidden part can be measured too. The root canvas is used
    // because a nested one may be smaller than the screen. The part must lie under a canvas, as
    // the result is not checked.
    return part.GetComponentInParent<Canvas>(Inactive::Include)->rootCanvas().rectTransform().rect().size();
}

Vec3 OnCanvasOf(const UIComponent& part, Vec2 offset) {
    // Each axis is scaled on its own: {960, 540} on a canvas of 2400 by 1080 gives {1200, 540, 0}.
    return {CanvasSizeOf(part) * offset / kReferenceCanvasSize, 0};
}

void PlayThenIdle(const Ref<IUIAnimated>& part, std::string_view animationName, std::string failurePrefix) {
    // The part keeps the completion until its animation ends, so the completion must not keep the part.
    part->Play(animationName,
               [weak = Weak<IUIAnimated>(part), prefix = std::move(failurePrefix)](const Result& result) {
                   // Another animation has taken over the part, and looping "Idle" now would cut
                   // that one off.
                   if (ErrorExtension::IsAnimationInterrupted(result.error())) {
                       return;
                   }
                   // A failure is logged but does not return, so the part still goes on to "Idle".
                   if (result.error()) {
                       ULog::Error(Concat(prefix, result.error()));
                   }
                   if (const Ref<IUIAnimated> part = weak.Lock()) {
                       part->PlayLoop("Idle");
                   }
               });
}

void Reveal(IUIAnimated& part, std::string_view animationName) {
    // Started before the part is made visible, so its previous pose is not shown.
    part.Play(animationName, 1, kWithoutMixing);
    part.setAlpha(1);
}

void PutAway(IUIAnimated& part) {
    part.Stop();
    part.setAlpha(0);
}

}  // namespace calverin
