// The level editor's host: the match-3 core, the level flow and the board on an engine of their own, playing one level
// file through the adapters, with no story, no save and no analytics.
#pragma once

#include <memory>

#include "base/files.h"
#include "editor/match3_settings.h"
#include "match3/level/level_data.h"
#include "platform/host/engine.h"

namespace calverin {
class InitReferenceProvider;
class IDependencyContrainer;
}  // namespace calverin

namespace calverin::editor {

class Match3DependencyContainer;

class EditorSettings : public Match3Settings {
public:
    /// A binary level file.
    Path levelFile;
};

enum class EditorOutcome { Playing, Won, Lost, Failed };

/// The player's next level is always the file's.
class EditorHost final : public Disposable, public IMatch3Controller<EditorSettings> {
public:
    explicit EditorHost(EngineOptions engineOptions);
    ~EditorHost() override;

    /// Reads the level file, builds the application and starts the level. Throws `HostError` for a file that is no
    /// playable level, and for a level that cannot start.
    void Setup(const EditorSettings& settings) override;

    Engine& engine() { return *_engine; }
    IDependencyContrainer& container() const;

    EditorOutcome outcome() const { return _outcome; }
    /// What the outcome came of: the moves made, or why the level failed to start.
    const std::string& report() const { return _report; }

    /// Steps until the level is over, or `frames` have passed.
    EditorOutcome PlayFor(int frames);

    /// Called by the editor's end of a level.
    void OnLevelFinished(bool isWon, int moves);

private:
    void Start(const EditorSettings& settings, int levelNumber);
    void BuildContainer(const EditorSettings& settings);
    void SetupControllers();
    void StartUp();
    void StartLevel();
    /// Steps until `isDone`, or throws with `what` after `frames`.
    void StepUntil(const std::function<bool()>& isDone, int frames, std::string_view what);
    void DoManagedDispose() override;

    EngineOptions _engineOptions;
    std::unique_ptr<Engine> _engine;
    Ref<InitReferenceProvider> _references;
    Ref<Match3DependencyContainer> _container;
    Ref<Object> _injection;
    EditorOutcome _outcome = EditorOutcome::Playing;
    std::string _report;
    bool _ownsLogger = false;
};

/// The level of the file. Throws `HostError`, in one sentence, for a file that is unfit to play.
LevelData ReadLevelFile(const Path& file);
/// The same sentence, or nothing for a file that can be played.
std::string CheckLevelFile(const Path& file);

}  // namespace calverin::editor
