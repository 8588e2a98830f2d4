// A level drawn as text, played on the real pipeline in the real game view, by the pointer.
//
//   Play("moves 5 / R R G R / G Y R B");
//   DragCell({2, 1}, {2, 0});
//   Settle();
//   SavePicture("after-the-match");
//
// The text is that of `TestBoard`. The goals window is skipped unless `goalsWindow` is set, and what the rules ask of
// the application is recorded in `events`.
#pragma once

#include "game_harness/resource_fixture.h"
#include "game_harness/test_board.h"

namespace calverin {

class BoardPanels;
class IFieldView;
class IGameView;
class IShowLevelGoalsWindowTask;

class BoardSceneFixture : public ResourceFixture {
protected:
    explicit BoardSceneFixture(EngineOptions engineOptions = {});
    ~BoardSceneFixture() override;

    /// Stops the level before it, and unless the options say otherwise goes on to a settled board in `Playing`.
    void Play(std::string_view text, const TestBoard::Options& boardOptions = {});
    void StopLevel();
    /// Runs until the board and its animations have been at rest for a while; fails the test if they never are.
    bool Settle();

    // These return as soon as the engine has seen the gesture.
    void TapCell(Position cell) { Click(ScreenPointOf(cell)); }
    void DragCell(Position from, Position to) { Drag(ScreenPointOf(from), ScreenPointOf(to)); }
    Vec2 ScreenPointOf(Position cell) const;

    /// Writes "<name>.png" into the folder that $CALVERIN_SHOTS names; does nothing without one.
    void SavePicture(std::string_view name);

    IGameView& gameView() const { return *_gameView; }
    IFieldView& fieldView() const;
    /// Of the cell's main-layer element; empty without one.
    Ref<SceneObject> ViewAt(Position cell);
    /// The views under the field that have not gone back to the pool.
    int CountViewsInUse() const;
    /// Names the objects anywhere in the scene that came from the board's pool and are not idle in it.
    std::vector<std::string> PooledViewsOut();

    RunningBoard& running() { return *_board; }
    GameState gameState() const { return contexts.state.gameState().current; }

    /// What stands in for the panels and the level-complete window.
    Ref<BoardPanels> panels;
    /// The goals window that the next `Play` shows before play begins.
    Ref<IShowLevelGoalsWindowTask> goalsWindow;
    BoardEvents events;
    Contexts contexts;

private:
    class Host;

    void BindApplication();

    Ref<BoardSurroundings> _surroundings;
    Ref<Host> _host;
    Ref<IGameView> _gameView;
    Ref<IGameParams> _params;
    std::optional<RunningBoard> _board;
};

}  // namespace calverin
