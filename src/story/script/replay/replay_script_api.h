// What both passes of a restore have in common: composites are only looked into, and whatever leaves no trace in the
// scene is passed over.
#pragma once

#include "story/script/api/script_api_log.h"
#include "story/script/runner/embedded_script_api.h"

namespace calverin {

class ReplayScriptApi : public virtual IEmbeddedScriptApi {
public:
    // An error inside is only logged, as in live play: a step that the player has got past must not stop a restore.
    void Parallel(const Action& scriptAction) final { ScriptApiLog::Attempt(scriptAction); }
    void Sequence(const Action& scriptAction) final { ScriptApiLog::Attempt(scriptAction); }

    void Delay(float) final {}
    void StartDialog() final {}
    void EndDialog() final {}
    void Speech(Text, const SpeechKeys&) final {}
    void ShowAnimatedEmotion(Text, Text, float) final {}
    void CustomizableStatePlay(Text, Text) final {}
    void ShowLocationCaption(Text, Text) final {}
    void ShakeCamera(float, float, int, bool, bool, Text) final {}
    void FadeIn(float) final {}
    void FadeOut(float) final {}
    void ActionCompleted() final {}
    void InvestigationCompleted() final {}
    void PlayLevel(bool) final {}
    void ShowChapterTitle() final {}
    void ShowInputNameWindow() final {}
    void OfferEnableNotifications() final {}
};

}  // namespace calverin
