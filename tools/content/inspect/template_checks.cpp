/*
 * Makes every template and scene into objects with the template reader and reports what goes wrong
 * at the place in the source that wrote it. CheckTemplate leads: it indexes the places of the
 * asset, hooks its callbacks into the inspector, gathers logged errors while the objects are made,
 * and then checks clips and awaited events on the finished objects. Names that behaviours refer to
 * go through a table of checks by kind. Skeletons and state machines are only loaded.
 */
#include "content/inspect/template_checks.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/console.h"
#include "match3/view/animation/core/awaited_events.h"
#include "platform/animator/animator.h"
#include "platform/scene/template.h"
#include "platform/skeleton/skeleton_component.h"
#include "presentation/scene/elements/couplings.h"

namespace calverin::content {
namespace {

// Looks through every text file, but only in the first language code. The owner goes unused; it is
// there to fit the signature that NameCheck asks for.
bool NamesText(const Catalogue& catalogue, const std::string& key, Behaviour&) {
    return std::any_of(catalogue.texts.begin(), catalogue.texts.end(), [&](const auto& file) {
        return catalogue.TextsOf(file.first, kLanguageCodes[0]).contains(key);
    });
}

/// An animation of a skeleton on the owner's object or below it.
bool NamesAnimation(const Catalogue&, const std::string& name, Behaviour& owner) {
    // Inactive objects count too, as a template may hold parts that are hidden at first. A
    // component without skeleton data is passed over.
    const auto skeletons = owner.object().GetComponentsInChildren<SkeletonComponent>(Inactive::Include);
    return std::any_of(skeletons.begin(), skeletons.end(), [&](const Ref<SkeletonComponent>& skeleton) {
        return skeleton->skeletonData() && skeleton->skeletonData()->FindAnimation(name);
    });
}

struct NameCheck {
    std::string_view kind;
    bool (*exists)(const Catalogue&, const std::string& name, Behaviour& owner);
};

// A kind that the reader passes on but that has no row here is reported by CheckTemplate, not
// skipped, so a new kind of name needs its row.
constexpr NameCheck kNameChecks[] = {
    {"text", NamesText},
    {"animation", NamesAnimation},
};

/// Leads from a place as the template reader words it, "Root/Child: Behaviour.field", to the line that wrote it.
class PlaceIndex {
public:
    // Add falls back on _fallback for objects without an origin, so that member has to be set
    // before the body runs.
    explicit PlaceIndex(const SourceAsset& asset) : _fallback(asset.origin) { Add(asset.data, ""); }

    Location Find(const std::string& place) const {
        // For "Root/Child: Behaviour.field" it tries "Root/Child: Behaviour", then "Root/Child",
        // then the asset's own origin. The dot is sought only after the colon, so a dot in an
        // object's name does not cut the path. Without a colon both lengths are npos and the whole
        // place is looked up, which serves a bare object path.
        const size_t objectEnd = place.find(": ");
        for (const size_t length : {place.find('.', objectEnd), objectEnd}) {
            if (const auto found = _origins.find(place.substr(0, length)); found != _origins.end()) {
                return found->second;
            }
        }
        return _fallback;
    }

private:
    // Paths are built as the reader words them, with "Object" for an object without a name; if the
    // two differ, lookups end at the fallback. emplace keeps the first entry, so siblings of one
    // name, or two behaviours of one kind on an object, lead to the first of them.
    void Add(const Json& object, const std::string& parentPath) {
        const std::string path = parentPath + object["name"].StringOr("Object");
        _origins.emplace(path, OriginOf(object, _fallback));
        for (const Json& behaviour : object["behaviours"].items()) {
            _origins.emplace(path + ": " + behaviour["behaviour"].StringOr(""), OriginOf(behaviour, _fallback));
        }
        for (const Json& child : object["children"].items()) {
            Add(child, path + "/");
        }
    }

    Location _fallback;
    std::map<std::string, Location> _origins;
};

/// The error lines of the behaviours while a template is made, which the game would log too. They are not printed.
class ErrorLines final : public virtual Object {
public:
    // The console's echo is global, so each Listen needs its Stop: that one removes the handler,
    // puts back the echo found here and hands over the lines, leaving the list empty.
    void Listen() {
        _echo = Console::SetEcho(Echo::Nothing);
        Console::lineWritten().Add(Bind<&ErrorLines::OnLine>(this));
    }
    std::vector<std::string> Stop() {
        Console::lineWritten().Remove(Bind<&ErrorLines::OnLine>(this));
        Console::SetEcho(_echo);
        return std::exchange(_lines, {});
    }

private:
    void OnLine(LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            _lines.emplace_back(line);
        }
    }

    Echo _echo = Echo::Everything;
    std::vector<std::string> _lines;
};

/// Throws when a clip keys what its animator's objects lack.
void BindClips(const Animator& animator) {
    if (!animator.stateMachine()) {
        return;
    }
    // Binding is the whole test; no clip is played. Tracks are bound from the animator's own
    // object, not from the template's root.
    for (const AnimationClip& clip : animator.stateMachine()->clips()) {
        for (const PropertyTrack& track : clip.tracks) {
            track.BindTo(animator.object());
        }
    }
}

/// An event at the very start may pass before the board listens.
bool RaisesAfterStart(const SkeletonClip& clip, std::string_view eventId) {
    // An event at time 0 does not count, but a later one of the same name in the same clip does.
    return std::any_of(clip.events.begin(), clip.events.end(),
                       [&](const KeyedEvent& event) { return event.name == eventId && event.time > 0; });
}

/// Each animation that the board waits on, of a skeleton on `object` or below it, raises the awaited event.
void CheckAwaitedEvent(const platform::SceneObject& object, const std::string& animation, std::string_view eventId,
                       const std::function<void(const std::string&)>& report) {
    const auto skeletons = object.GetComponentsInChildren<SkeletonComponent>(Inactive::Include);
    // One skeleton that raises the event is enough. No skeleton at all, or none with that
    // animation, ends in the same report.
    const bool isRaised = std::any_of(skeletons.begin(), skeletons.end(), [&](const Ref<SkeletonComponent>& skeleton) {
        const SkeletonClip* clip =
            skeleton->skeletonData() ? skeleton->skeletonData()->FindAnimation(animation) : nullptr;
        return clip && RaisesAfterStart(*clip, eventId);
    });
    if (!isRaised) {
        report(
            fmt::format("the board waits for \"{}\" of the animation \"{}\", which does not raise it after its start",
                        eventId, animation));
    }
}

void CheckAwaitedEvents(const SourceAsset& asset, const Template& objects, const PlaceIndex& places,
                        Inspection& inspection) {
    const auto reportAt = [&](const std::string& place) {
        // The place is copied because the returned function outlives the parameter; the rest is
        // captured by reference and lives as long as the outer function.
        return [&, place](const std::string& problem) {
            inspection.Report(places.Find(place), fmt::format("{}: {}", place, problem));
        };
    };
    const platform::SceneObject& root = objects.root();
    for (const AwaitedEvent& awaited : GetAwaitedEvents()) {
        // The slash makes the match start at a whole path part: "ui/Board.prefab" matches
        // "Board.prefab", but "ui/OldBoard.prefab" does not.
        if (asset.path == awaited.templatePath || asset.path.ends_with("/" + awaited.templatePath)) {
            CheckAwaitedEvent(root, awaited.animation, awaited.eventId, reportAt(root.name()));
        }
    }
    // A coupling is checked against the skeletons on and below its own object, so one elsewhere in
    // the template does not satisfy it.
    for (const Ref<AnimationToEventCoupling>& coupling :
         root.GetComponentsInChildren<AnimationToEventCoupling>(Inactive::Include)) {
        CheckAwaitedEvent(coupling->object(), EnumName(coupling->animationId()), coupling->eventId(),
                          reportAt(fmt::format("{}: AnimationToEventCoupling", coupling->object().name())));
    }
}

void CheckTemplate(Inspection& inspection, const SourceAsset& asset) {
    const PlaceIndex places(asset);
    TemplateInspector inspector;
    inspector.onProblem = [&](const std::string& place, const std::string& problem) {
        inspection.Report(places.Find(place), fmt::format("{}: {}", place, problem));
    };
    // Reports through onProblem, so that bad names are placed and worded like the reader's own
    // problems.
    inspector.onName = [&](const std::string& place, std::string_view kind, const std::string& name, Behaviour& owner) {
        const auto* check = std::find_if(std::begin(kNameChecks), std::end(kNameChecks),
                                         [&](const NameCheck& c) { return c.kind == kind; });
        if (check == std::end(kNameChecks)) {
            inspector.onProblem(place, fmt::format("names of the kind \"{}\" have no check", kind));
        } else if (!check->exists(inspection.catalogue(), name, owner)) {
            inspector.onProblem(place, fmt::format("there is no {} \"{}\"", kind, name));
        }
    };
    const Ref<ErrorLines> errors = Make<ErrorLines>();
    errors->Listen();
    Ref<Template> objects;
    // Without the catch, an exception would leave the console silent and the handler bound for the
    // assets that follow.
    try {
        // The reader gets the data without origins, while PlaceIndex has taken them from the
        // asset's own data.
        objects = Template::FromJson(WithoutOrigins(asset.data), inspector);
    } catch (...) {
        errors->Stop();
        throw;
    }
    // Logged lines carry no place, so they go to the asset's origin. Stopping here also means that
    // errors logged by the checks below are not gathered.
    for (const std::string& line : errors->Stop()) {
        inspection.Report(asset.origin, line);
    }
    for (const Ref<Animator>& animator : objects->root().GetComponentsInChildren<Animator>(Inactive::Include)) {
        BindClips(*animator);
    }
    CheckAwaitedEvents(asset, *objects, places, inspection);
}

}  // namespace

void CheckAnimations(Inspection& inspection) {
    // The loaded asset is dropped; Require is called for the reading alone.
    inspection.ForEach(kSkeletonExtension,
                       [](const SourceAsset& asset) { Assets().Require<SkeletonData>(asset.path); });
    inspection.ForEach(kStateMachineExtension,
                       [](const SourceAsset& asset) { Assets().Require<StateMachine>(asset.path); });
}

void CheckTemplates(Inspection& inspection) {
    for (const std::string_view extension : {".prefab", ".scene"}) {
        inspection.ForEach(extension, [&](const SourceAsset& asset) { CheckTemplate(inspection, asset); });
    }
}

}  // namespace calverin::content
