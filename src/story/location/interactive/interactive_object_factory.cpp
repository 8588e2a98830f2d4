/*
 * Builds a location's models from the outside in: the location asks for its objects, each object
 * for its actions, and each action for its optional restrictions. Nil is treated in two ways on
 * that path. A nil object or action goes through `CreateEach` and costs only that entry, while a
 * nil list or a nil restriction goes through `RequirePresent` and ends the building of the whole
 * location with an exception.
 */
#include "story/location/interactive/interactive_object_factory.h"

#include "core/log.h"
#include "story/location/interactive/interactive_models.h"

namespace calverin {
namespace {

template <class Data>
const Data& RequirePresent(const std::optional<Data>& data, std::string_view paramName) {
    // Tests for nil only; an empty list is present and passes.
    if (!data) {
        throw ArgumentNullException(paramName);
    }
    return *data;
}

/// The models of the entries that are not nil.
template <class Data, class Create>
auto CreateEach(const std::vector<std::optional<Data>>& entries, std::string_view complaint, Create create) {
    std::vector<std::invoke_result_t<Create, const Data&>> models;
    for (size_t index = 0; index < entries.size(); ++index) {
        // Skipping closes the gap, so positions in the result can differ from those in the record:
        // of {A, nil, B}, two models remain, B moves to position 1, and the warning names index 1.
        if (entries[index]) {
            models.push_back(create(*entries[index]));
        } else {
            ULog::Warn(Concat(complaint, " at index ", index));
        }
    }
    return models;
}

Ref<InteractiveActionRestrictionUnion> CreateRestrictionUnion(const InteractiveActionRestrictionUnionData& data) {
    std::vector<Ref<InteractiveActionRestriction>> restrictions;
    for (const auto& restriction : RequirePresent(data.restrictions, "restrictions")) {
        // A nil restriction throws instead of being skipped, because leaving it out would change
        // the condition that `logicType` combines.
        restrictions.push_back(Make<InteractiveActionRestriction>(RequirePresent(restriction, "restriction")));
    }
    return Make<InteractiveActionRestrictionUnion>(data.logicType, std::move(restrictions));
}

Ref<InteractiveAction> CreateAction(const InteractiveActionData& data, const std::string& objectName) {
    // An action without restrictions gets a null union, which is distinct from a union whose list
    // is empty.
    return Make<InteractiveAction>(objectName, data.value,
                                   data.restrictionUnion ? CreateRestrictionUnion(*data.restrictionUnion) : nullptr,
                                   data.characterUids, data.allowLocked);
}

Ref<InteractiveObject> CreateObject(const InteractiveObjectData& data) {
    return Make<InteractiveObject>(
        data.name, CreateEach(RequirePresent(data.actions, "actions"), "Invalid action data of " + data.name,
                              [&](const InteractiveActionData& action) { return CreateAction(action, data.name); }));
}

}  // namespace

Ref<InteractiveLocation> InteractiveObjectFactory::CreateLocation(const InteractiveLocationData& locationData) {
    return Make<InteractiveLocation>(
        locationData.uid, CreateEach(RequirePresent(locationData.interactiveObjects, "interactiveObjects"),
                                     "Invalid interactive object data of " + locationData.uid, CreateObject));
}

}  // namespace calverin
