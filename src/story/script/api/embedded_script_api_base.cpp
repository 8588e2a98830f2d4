/*
 * Prepares animations per entity and hands them to the next walk, line or apply. SetupAnim stores
 * one under the entity's name; Choose takes it out and, if it is constant, keeps it for later
 * calls of the same kind, with walks and lines kept apart. The Do methods get the chosen
 * animation, or null where there is none.
 */
#include "story/script/api/embedded_script_api_base.h"

#include "base/format.h"
#include "platform/script/script_value.h"
#include "presentation/animation/entity_animation.h"
#include "story/script/api/script_api_log.h"

namespace calverin {
namespace {

struct AnimOptions {
    bool isConst = false;
    bool notLoop = false;
};

AnimOptions ReadAnimOptions(const ScriptTable& table) {
    constexpr std::string_view method = "SetupAnim";
    for (std::size_t i = 0; i < table.items.size(); ++i) {
        if (!table.items[i].isNil()) {
            // The options are read by name, so a positional entry is only logged; i + 1 makes the
            // first one read as <1>.
            ScriptApiLog::Error(Concat("Invalid option key <", i + 1, ">"), method);
        }
    }
    AnimOptions options;
    for (const auto& [key, value] : table.fields) {
        if (key == EmbeddedScriptApiBase::ANIM_OPTION_CONST) {
            options.isConst = value.AsBool();
        } else if (key == EmbeddedScriptApiBase::ANIM_OPTION_NOT_LOOP) {
            options.notLoop = value.AsBool();
        } else if (key.empty()) {
            ScriptApiLog::Error("Invalid option key <>", method);
        } else {
            ScriptApiLog::Error("Unknown option <" + key + "> in SetupAnim", method);
        }
    }
    return options;
}

}  // namespace

void EmbeddedScriptApiBase::SetupAnim(Text entityName, Text animationUid, const ScriptTable& options) {
    ScriptApiLog::Attempt(
        [&] {
            // A prepared animation has to be used before another is set up for the same entity;
            // the second call is refused and the first animation stays.
            if (_setUpAnimations.contains(entityName)) {
                throw ScriptMistake("Animation already setup for entity <" + entityName +
                                    ">. Call SetupAnim with animation <" + animationUid + ">");
            }
            const auto [isConst, notLoop] = ReadAnimOptions(options);
            _setUpAnimations[entityName] = _animationModelFactory.CreateAnimation(animationUid, isConst, notLoop);
        },
        ScriptApiLog::AnyOf<std::exception>);
}

void EmbeddedScriptApiBase::Walk(Text characterUid, Text toPointUid, float speedMultiply, bool isPlayAnimation) {
    DoWalk(characterUid, toPointUid, Choose(characterUid, _walkConstAnimations), speedMultiply, isPlayAnimation);
}

void EmbeddedScriptApiBase::WalkToObject(Text characterUid, Text viewName, float speedMultiply, bool isPlayAnimation) {
    DoWalkToObject(characterUid, viewName, Choose(characterUid, _walkConstAnimations), speedMultiply, isPlayAnimation);
}

void EmbeddedScriptApiBase::Say(const ScriptLine& line) {
    DoSay(line, Choose(line.characterUid, _sayConstAnimations));
}

void EmbeddedScriptApiBase::ApplyAnim(OptionalText characterUid) {
    // Without a character the empty name is the key, so SetupAnim must have been given that name
    // too. A constant animation is not kept for later by this call.
    DoApplyAnim(characterUid, TakePrepared(characterUid.value_or("")));
}

void EmbeddedScriptApiBase::ResetAnim(OptionalText characterUid) {
    // An animation that is prepared but not yet used stays for the next call.
    _sayConstAnimations.erase(characterUid.value_or(""));
    _walkConstAnimations.erase(characterUid.value_or(""));
    DoResetAnim(characterUid);
}

Ref<IEntityAnimation> EmbeddedScriptApiBase::TakePrepared(Text entityName) {
    const auto entry = _setUpAnimations.extract(entityName);
    return entry ? entry.mapped() : nullptr;
}

Ref<IEntityAnimation> EmbeddedScriptApiBase::Choose(Text characterUid, Animations& constAnimations) {
    Ref<IEntityAnimation> prepared = TakePrepared(characterUid);
    if (!prepared) {
        // Null if nothing constant was kept; the lookup then leaves an empty entry, which reads
        // the same as none.
        return constAnimations[characterUid];
    }
    if (prepared->isConst()) {
        // After a constant "wave" is set up for "hero", the first Say uses and keeps it and the
        // second Say gets it again, but Walk does not. An animation set up later without the
        // constant flag serves one Say, and then "wave" returns.
        constAnimations[characterUid] = prepared;
    }
    return prepared;
}

void EmbeddedScriptApiBase::WillDispose() {
    _setUpAnimations.clear();
    _sayConstAnimations.clear();
    _walkConstAnimations.clear();
}

}  // namespace calverin
