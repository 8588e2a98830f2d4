/*
 * Holds the built-in gestures and finds one by character and then by name. An unknown character
 * and an unknown gesture both give null.
 */
#include "presentation/animation/tasks/random_animation.h"

#include <map>

namespace calverin {
namespace {

using GestureTable = std::map<std::string_view, RandomAnimationParams>;

// Both namespaces define `ANIMATION_PREFIX`, so that name would be ambiguous in here.
GestureTable DetectiveGestures() {
    using namespace RandomAnimationName;
    using namespace ApprovalAnimationName;
    // Values follow the field order: turn, angle, animated props, shown props. `{}` means no turn
    // and no props. Keys must be unique, since the map silently drops a repeated one.
    return {
        {WAVE, {true, 140}},
        {CLEAN, {}},
        {WARM_UP, {}},
        {GET_BORED, {}},
        {YAWNS, {}},
        {WAITING, {}},
        {WRITE_IN_NOTEBOOK,
         {.relatedObjectsAnimationParams =
              {{"Pencil", "WriteInNotebook", "PencilAnimationStart", "PencilAnimationStop"},
               {"Notebook", "NotebookAnimation", "NotebookAnimationStart", "NotebookAnimationStop"}}}},
        {WAVE_FLAG, {true, 180, {{"Flag", "WaveFlag", "FlagAnimationStart", "FlagAnimationStop"}}}},
        {PARTY_POOPER, {true, 180, {{"PartyPopper", "PartyPopper", "PartyPopper", "", true}}, {{"Petard", false}}}},
        {APPLAUSE, {true, 180}},
        {THUMBSUP, {true, 190}},
    };
}

}  // namespace

bool RandomAnimationName::HasRandomAnimationPrefix(std::string_view animationName) {
    return RequireNotEmpty(animationName, "animationName").starts_with(ANIMATION_PREFIX);
}

bool ApprovalAnimationName::HasApprovalAnimationPrefix(std::string_view animationName) {
    // Case counts: "Appr/Applause" matches and "appr/Applause" does not.
    return RequireNotEmpty(animationName, "animationName").starts_with(ANIMATION_PREFIX);
}

const RandomAnimationParams* FindRandomAnimationParams(std::string_view characterUid, std::string_view animationName) {
    // Built once, on the first call, and never changed, so the returned pointers stay valid until
    // the program's static objects are destroyed. The keys view string literals, which outlive the
    // map.
    static const std::map<std::string_view, GestureTable> tables = {{"Calverin", DetectiveGestures()}};
    const auto table = tables.find(characterUid);
    if (table == tables.end()) {
        return nullptr;
    }
    const auto gesture = table->second.find(animationName);
    return gesture == table->second.end() ? nullptr : &gesture->second;
}

}  // namespace calverin
