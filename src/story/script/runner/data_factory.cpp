/*
 * Gives chapter scripts the operations that build data records, each a host function that reads
 * its arguments into a C++ record and returns that as a script value. Most are generated from a
 * list of member pointers, and records that need more than a plain copy have a function of their
 * own. Records nest by being passed as arguments, so a script builds the inner ones first. A nil
 * where these functions need a list or an operator throws, while an unknown operator or relation
 * is logged and yields an empty value.
 */
#include "story/script/runner/data_factory.h"

#include "story/chapter/chapter_data.h"
#include "story/investigation/investigation_data.h"
#include "story/location/interactive/interactive_data.h"
#include "story/script/runner/script_conversions.h"
#include "support/log/log_util.h"

namespace calverin {
namespace {

/// The operation whose arguments are these fields of a record, in this order.
template <class Data, class... Fields>
HostFunction RecordFrom(Data start, Fields Data::*... fields) {
    // Captures by value, because the function is called long after `RecordFrom` has returned.
    return [=](const ScriptArguments& arguments) {
        // Each call works on a fresh copy of `start`, so no value carries over from one record to
        // the next.
        Data data = start;
        // The order of the pointers is the order of the script's arguments. `ActionWithTimer`
        // called with 30 and a key sets `timerSeconds` to 30 and then the motivation text, while
        // `type` stays `WithTimer` from `start`. With no pointers, as for `SimpleAction`, nothing
        // is read.
        ReadArguments(arguments, data.*fields...);
        return ToScript(std::move(data));
    };
}

template <class Data, class... Fields>
HostFunction RecordOf(Fields Data::*... fields) {
    // Fields that are not listed keep the defaults of `Data`.
    return RecordFrom(Data(), fields...);
}

ScriptValue MakeChapterData(const ScriptArguments& arguments) {
    ChapterData data;
    // The script passes the comics pages among the chapter's own arguments, so the comics record
    // is made here first, to give them a place to be read into.
    KeyPointsComicsData& comics = data.keyPointsComics.emplace();
    ReadArguments(arguments, data.season, data.num, data.localizedTitleKey, data.characters, data.locations,
                  comics.pages, data.newspaper, data.notifications);
    // Copied only after the arguments are read, as both are unset before. Chapter 3 of season 1
    // gets comics of season 1 and chapter 3.
    comics.season = data.season;
    comics.chapter = data.num;
    return ToScript(std::move(data));
}

ScriptValue MakeInteractiveObjectData(const ScriptArguments& arguments) {
    InteractiveObjectData data;
    // Optional, so that nil can be told from an empty list: nil throws, while an empty list gives
    // an object with an empty list of actions.
    std::optional<std::vector<ScriptDataList<InteractiveActionData>>> groups;
    ReadArguments(arguments, data.name, groups);
    if (!groups) {
        throw ScriptRuntimeException("a list of groups of actions expected, got nil");
    }
    // The groups are joined into one list in the order given, so groups of [a, b] and [c] become
    // [a, b, c]. An empty group adds nothing.
    auto& actions = data.actions.emplace();
    for (const ScriptDataList<InteractiveActionData>& group : *groups) {
        if (!group) {
            throw ScriptRuntimeException("a group of actions expected, got nil");
        }
        actions.insert(actions.end(), group->begin(), group->end());
    }
    return ToScript(std::move(data));
}

ScriptValue MakeInteractiveActionData(const ScriptArguments& arguments) {
    InteractiveActionData data;
    ReadArguments(arguments, data.value, data.restrictionUnion, data.characterUids);
    // Index 3 is the fourth argument, counted from 0, after the three read above. It may be left
    // out and then means false.
    data.allowLocked = arguments.BoolOr(3, false);
    return ToScript(std::move(data));
}

ScriptValue MakeRestrictionUnionData(const ScriptArguments& arguments) {
    // Optional, so that a missing operator, which throws, is told apart from an unknown one, which
    // is only logged.
    std::optional<std::string> text;
    InteractiveActionRestrictionUnionData data;
    ReadArguments(arguments, text, data.restrictions);
    if (!text) {
        throw ScriptRuntimeException("a logic operator expected, got nil");
    }
    const std::optional<LogicOperator> logicOperator = TryParseLogicOperator(*text);
    if (!logicOperator) {
        LogUtil::Error("Unknown logic operator <" + *text + ">", ShortName<DataFactory>(),
                       "InvestigationRestrictionUnion");
        // The function returns normally, so the script runs on with an empty value in place of the
        // record.
        return {};
    }
    data.logicType = *logicOperator;
    return ToScript(std::move(data));
}

ScriptValue MakeRestrictionData(const ScriptArguments& arguments) {
    int mission = 0;
    std::string text;
    ReadArguments(arguments, mission, text);
    const std::optional<MathRelation> relation = TryParseMathRelation(text);
    if (!relation) {
        LogUtil::Error("Unknown math relation <" + text + ">", ShortName<DataFactory>(), "InvestigationRestriction");
        return {};
    }
    // The script passes no type: a restriction made here is always about the progress of the
    // investigation.
    return ToScript(
        InteractiveActionRestrictionData{InteractiveActionRestrictionType::InvestigationProgress, mission, *relation});
}

}  // namespace

std::map<std::string, HostFunction> DataFactory::Operations() {
    using Step = MissionActionData;
    using Page = KeyPointComicsPageData;
    using Reminder = ReturningNotificationData;
    using Reminders = ReturningNotificationsKeyPointData;
    // The keys are the names that scripts call, and each field list fixes the order of the
    // arguments. Swapping two fields of the same type still compiles, but puts the values of
    // existing scripts into the wrong fields.
    return {
        {"Action", RecordOf(&Step::type, &Step::timerSeconds, &Step::localizedMotivationTextKey)},
        {"SimpleAction", RecordFrom(Step{.type = MissionActionType::Simple})},
        {"ActionWithTimer", RecordFrom(Step{.type = MissionActionType::WithTimer}, &Step::timerSeconds,
                                       &Step::localizedMotivationTextKey)},
        {"Mission", RecordOf(&MissionData::num, &MissionData::localizedTitleKey, &MissionData::dependencies,
                             &MissionData::actions, &MissionData::actionCost, &MissionData::speeches)},
        {"Speech", RecordOf(&SpeechData::localizedPhraseKeys)},
        {"Investigation", RecordOf(&InvestigationData::maxMissionsAtOnce, &InvestigationData::missions)},

        {"Chapter", &MakeChapterData},
        {"Character", RecordOf(&CharacterData::uid, &CharacterData::localizedNameKey)},
        {"Location", RecordOf(&LocationData::uid, &LocationData::scenes)},
        {"Newspaper", RecordOf(&NewspaperData::uid, &NewspaperData::localizedTitleKey,
                               &NewspaperData::localizedArticleKey, &NewspaperData::localizedAuthorKey)},
        {"KeyPointPage", RecordOf(&Page::num, &Page::localizedDescKey, &Page::dependencies)},
        {"ReturningNotificationsKeyPoint", RecordOf(&Reminders::dependency, &Reminders::notifications)},
        {"ReturningNotification", RecordOf(&Reminder::localizedTitleKey, &Reminder::localizedDescKey)},

        {"InteractiveEnvironment", RecordOf(&InteractiveEnvironmentData::locations)},
        {"InteractiveLocation", RecordOf(&InteractiveLocationData::uid, &InteractiveLocationData::interactiveObjects)},
        {"InteractiveObject", &MakeInteractiveObjectData},
        {"InteractiveAction", &MakeInteractiveActionData},
        {"InvestigationRestrictionUnion", &MakeRestrictionUnionData},
        {"InvestigationRestriction", &MakeRestrictionData},
    };
}

}  // namespace calverin
