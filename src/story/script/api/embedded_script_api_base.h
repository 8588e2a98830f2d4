// What live play and the restore must agree on: which animation a walk, a line or `ApplyAnim` gets.
//
// `SetupAnim` prepares an animation for the next such call of its entity. A const one then stays with the character's
// later walks, or with its later lines, until `ResetAnim` or the end of the run.
#pragma once

#include <map>
#include <string_view>

#include "story/script/runner/embedded_script_api.h"

namespace calverin {

class IAnimationModelFactory;
class IEntityAnimation;

class EmbeddedScriptApiBase : public Disposable, public virtual IEmbeddedScriptApi {
public:
    /// The keys of the options table of `SetupAnim`.
    static constexpr std::string_view ANIM_OPTION_CONST = "const";
    static constexpr std::string_view ANIM_OPTION_NOT_LOOP = "notLoop";

    void SetupAnim(Text entityName, Text animationUid, const ScriptTable& options) final;
    void Walk(Text characterUid, Text toPointUid, float speedMultiply, bool isPlayAnimation) final;
    void WalkToObject(Text characterUid, Text viewName, float speedMultiply, bool isPlayAnimation) final;
    void Say(const ScriptLine& line) final;
    void ApplyAnim(OptionalText characterUid) final;
    void ResetAnim(OptionalText characterUid) final;

protected:
    /// Empty for the default one.
    using ChosenAnimation = const Ref<IEntityAnimation>&;

    explicit EmbeddedScriptApiBase(IAnimationModelFactory& animationModelFactory)
        : _animationModelFactory(animationModelFactory) {}

    virtual void DoWalk(Text characterUid, Text toPointUid, ChosenAnimation animation, float speedMultiply,
                        bool isPlayAnimation) = 0;
    virtual void DoWalkToObject(Text characterUid, Text objectUid, ChosenAnimation animation, float speedMultiply,
                                bool isPlayAnimation) = 0;
    virtual void DoSay(const ScriptLine& line, ChosenAnimation animation) = 0;
    virtual void DoApplyAnim(OptionalText characterUid, ChosenAnimation animation) = 0;
    virtual void DoResetAnim(OptionalText characterUid) = 0;

    void WillDispose() override;

private:
    using Animations = std::map<std::string, Ref<IEntityAnimation>>;

    Ref<IEntityAnimation> TakePrepared(Text entityName);
    Ref<IEntityAnimation> Choose(Text characterUid, Animations& constAnimations);

    IAnimationModelFactory& _animationModelFactory;
    Animations _setUpAnimations;
    Animations _sayConstAnimations;
    Animations _walkConstAnimations;
};

}  // namespace calverin
