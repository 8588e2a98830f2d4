/*
 * Registers the script commands with which a playtest acts as the player and looks at the screen.
 * An input action hands its event to the engine's input and then steps the session by a frame, so
 * that the game has handled the event before the script goes on. The queries step no frame: they
 * read the scene as the last one left it, through the helpers of the screen header, and answer in
 * JSON. Coordinates on both sides are screen points counted from the bottom left, so a point or
 * rectangle from an answer can go back in as an argument.
 */
#include "debug/console/console.h"
#include "localization/localized_string.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/graphics/label.h"
#include "playtest/driver/commands.h"
#include "playtest/driver/screen.h"

namespace calverin::playtest {

namespace {
/// The runs of glyphs between blanks on the last line.
int WordsOnLastLine(const TextLayout& layout) {
    // A word counts at its first glyph, where a blank or the start of the line lies before it, so
    // several blanks in a row add nothing: "go  on" gives 1 at the g and 2 at the o of "on". A
    // layout without lines gives 0.
    int words = 0;
    if (!layout.lines.empty()) {
        bool inWord = false;
        for (std::size_t index = layout.lines.back().begin; index < layout.lines.back().end; ++index) {
            const bool isGlyph = layout.glyphs[index].glyph.has_value();
            words += isGlyph && !inWord ? 1 : 0;
            inWord = isGlyph;
        }
    }
    return words;
}

Json DescribeShown(const Session& session, const SceneObject& object) {
    const std::optional<Vec2> tapPoint = FindTapPoint(session, object);
    double alpha = 1;
    // Nested groups multiply: one at 0.5 inside another at 0.5 gives 0.25.
    for (const Ref<CanvasGroup>& group : object.GetComponentsInParent<CanvasGroup>()) {
        alpha *= group->alpha();
    }
    const Rect rect = ScreenRectOf(session, object);
    // Without a tap point the answer still carries a point, that of ScreenPointOf, so a script
    // must look at "tappable" before it trusts x and y to press the object.
    Json described = PointToJson(tapPoint.value_or(ScreenPointOf(session, object)))
                         .Set("left", double{rect.x})
                         .Set("bottom", double{rect.y})
                         .Set("right", double{rect.xMax()})
                         .Set("top", double{rect.yMax()})
                         .Set("path", object.path())
                         .Set("alpha", alpha)
                         .Set("tappable", tapPoint.has_value())
                         .Set("text", fmt::format("{}", fmt::join(ShownTexts(session, &object), "\n")));
    // Only a label on the object itself adds these fields, whereas "text" above also gathers the
    // labels below it. The "textLeft" and "textRight" fields are absent when the label has placed
    // no glyph.
    if (const Ref<Label> label = object.GetComponent<Label>()) {
        described.Set("lines", label->lineCount()).Set("lastLineWords", WordsOnLastLine(label->layout()));
        if (const std::optional<Rect> drawn = ScreenRectOfText(session, *label)) {
            described.Set("textLeft", double{drawn->x}).Set("textRight", double{drawn->xMax()});
        }
    }
    return described;
}

Key ReadKey(const ScriptValue& name) {
    using enum Key;
    const std::map<std::string, Key> keys = {
        {"Backspace", Backspace}, {"Enter", Enter},        {"Escape", Escape}, {"Tab", Tab}, {"Up", Up},
        {"Down", Down},           {"Backquote", Backquote}};
    return ReadNamed(keys, "key", name);
}

void SendPointerEvent(Input& input, const ScriptTable& event) {
    // Exactly one named field and no list items: {press = a, release = b} is refused, since the
    // order of events comes from the list around them. The size check also makes begin() valid. An
    // unknown kind falls through to the same exception.
    if (event.fields.size() == 1 && event.items.empty()) {
        const auto& [kind, point] = *event.fields.begin();
        const std::map<std::string, void (Input::*)(Vec2)> sends = {
            {"press", &Input::SendMouseDown}, {"move", &Input::SendMouseMove}, {"release", &Input::SendMouseUp}};
        if (const auto send = sends.find(kind); send != sends.end()) {
            return (input.*send->second)(ReadPoint(point));
        }
    }
    throw ArgumentException("A pointer event is {press = point}, {move = point} or {release = point}.");
}

}  // namespace

void AddPlayerCommands(Commands& commands, Session& session) {
    // Each takes a frame.
    const auto addInput = [&](const std::string& name, void (*send)(Input&, const ScriptValue&)) {
        // The function pointer is captured by value because the parameter is gone when the script
        // calls the action; the session is captured by reference and so must outlive the commands.
        // An argument that cannot be read throws before the step, and no frame passes.
        commands.AddAction(name, [&session, send](Arguments a) {
            send(session.engine().input(), a[0]);
            session.Step();
        });
    };
    addInput("Press", [](Input& input, const ScriptValue& point) { input.SendMouseDown(ReadPoint(point)); });
    addInput("MoveTo", [](Input& input, const ScriptValue& point) { input.SendMouseMove(ReadPoint(point)); });
    addInput("Release", [](Input& input, const ScriptValue& point) { input.SendMouseUp(ReadPoint(point)); });
    // What the window brings at once when the hand is quicker than a frame: the events go in as they stand, and the
    // input spreads over later frames only what it must.
    commands.AddAction("PointerFrame", [&session](Arguments a) {
        // All events go in, in the order of the list, before the single step. An ill-formed one
        // throws before that step, with those ahead of it already sent.
        for (const ScriptValue& event : a[0].AsTable().items) {
            SendPointerEvent(session.engine().input(), event.AsTable());
        }
        session.Step();
    });
    addInput("Wheel", [](Input& input, const ScriptValue& notches) { input.SendWheel(notches.AsFloat()); });
    addInput("Type", [](Input& input, const ScriptValue& text) { input.SendText(text.AsText()); });
    commands.AddAction("PressKey", [&session](Arguments a) {
        const Key key = ReadKey(a[0]);
        session.engine().input().SendKey(key);
        session.Step();
    });

    commands.AddAction("SubmitToConsole", [](Arguments a) {
        const Ref<debug::Console> console = debug::Console::instance();
        if (!console) {
            throw InvalidOperationException("There is no console: use Start {console = true}.");
        }
        // No frame is stepped here, so what the console command leaves for a later frame shows
        // only after an action that steps.
        console->Submit(a[0].AsText());
    });

    commands.AddQuery("FindAll", [&](Arguments a) {
        Json found = Json::Array();
        for (const Ref<SceneObject>& object : FindShown(session, a[0].AsText())) {
            found.Append(DescribeShown(session, *object));
        }
        return found;
    });
    commands.AddQuery("FindDrawn", [&](Arguments a) {
        const std::vector<Ref<SceneObject>> found = FindShown(session, a[0].AsText());
        // Only the first match is measured. The answer is null when nothing matches, when no
        // camera sees the object or when it draws no pixel that is opaque enough.
        const std::optional<Rect> drawn = found.empty() ? std::nullopt : ScreenRectOfDrawing(session, *found.front());
        if (!drawn) {
            return Json();
        }
        return Json::Record({{"left", double{drawn->x}},
                             {"bottom", double{drawn->y}},
                             {"right", double{drawn->xMax()}},
                             {"top", double{drawn->yMax()}},
                             {"path", found.front()->path()}});
    });
    commands.AddQuery("CoveredShares", [&](Arguments a) {
        std::vector<Ref<SceneObject>> objects;
        for (const ScriptValue& path : a[0].AsTable().items) {
            const std::vector<Ref<SceneObject>> found = FindShown(session, path.AsText());
            // The matches of all paths are judged together as one drawing, and a path without a
            // match adds nothing. The shares come back in the order of the rectangles, not of the
            // paths.
            objects.insert(objects.end(), found.begin(), found.end());
        }
        std::vector<Rect> rects;
        for (const ScriptValue& each : a[1].AsTable().items) {
            const ScriptTable& rect = each.AsTable();
            rects.push_back(Rect::FromMinMax({rect["left"].AsFloat(), rect["bottom"].AsFloat()},
                                             {rect["right"].AsFloat(), rect["top"].AsFloat()}));
        }
        Json shares = Json::Array();
        for (const float share : ScreenSharesCovered(session, objects, rects)) {
            shares.Append(double{share});
        }
        return shares;
    });
    commands.AddQuery("Texts", [&](Arguments) { return ListToJson(ShownTexts(session)); });
    commands.AddQuery("Controls", [&](Arguments) { return ListToJson(TappableControls(session)); });
    commands.AddQuery("ShownControls", [&](Arguments) {
        const std::vector<Ref<SceneObject>> controls = ShownControls(session);
        std::vector<Rect> rects;
        for (const Ref<SceneObject>& control : controls) {
            rects.push_back(ScreenRectOf(session, *control));
        }
        Json shown = Json::Array();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            // Each control is drawn alone over its own rectangle, so a window on top of it does
            // not lower its share. One rectangle gives one share, which makes front() valid.
            const float drawn = ScreenSharesCovered(session, {controls[i]}, {rects[i]}).front();
            shown.Append(DescribeShown(session, *controls[i]).Set("drawn", double{drawn}));
        }
        return shown;
    });
    commands.AddQuery("Localize", [](Arguments a) { return LocalizedString(a[0].AsText()).ToString(); });
    commands.AddQuery("ScreenSize", [&](Arguments) {
        return PointToJson(Vec2(session.engine().screen().width, session.engine().screen().height));
    });
    commands.AddQuery("RowSpreads", [&](Arguments a) {
        const int count = a[0].AsInt();
        // A count below one would yield an empty list, which a script could take for a result.
        if (count < 1) {
            throw ArgumentException(Concat("RowSpreads needs at least one row, not ", count, "."));
        }
        Json spreads = Json::Array();
        for (const int spread : RowSpreads(session, count)) {
            spreads.Append(static_cast<double>(spread));
        }
        return spreads;
    });
    commands.AddQuery("Describe", [&](Arguments) { return DescribeGame(session); });
    commands.AddAction("Shot", [&](Arguments a) { session.SavePicture(a[0].AsText()); });
}

}  // namespace calverin::playtest
