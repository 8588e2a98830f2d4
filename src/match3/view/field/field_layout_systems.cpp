#include "match3/view/field/field_layout_systems.h"

#include <algorithm>

#include "match3/view/scene/field_background.h"
#include "match3/view/scene/field_view.h"
#include "match3/view/scene/game_view.h"
#include "match3/view/scene/gameplay_view_settings.h"
#include "platform/host/engine.h"
#include "presentation/scene/camera/camera_behaviour.h"

namespace calverin {
namespace {

constexpr int kReferenceScreenWidth = 1920;

std::uint64_t ScreenChanges() {
    const Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->screenChanges() : 0;
}

/// The first column and row that hold a cell; the last ones when there is none.
Position FirstCellOf(Position last, const std::vector<Position>& spaces) {
    Position first = last;
    for (int y = 0; y <= last.y; ++y) {
        for (int x = 0; x <= last.x; ++x) {
            if (std::find(spaces.begin(), spaces.end(), Position{x, y}) == spaces.end()) {
                first = {std::min(first.x, x), std::min(first.y, y)};
            }
        }
    }
    return first;
}

}  // namespace

FieldPositionSystem::FieldPositionSystem(const LevelScope& level)
    : ReactiveSystemBase(level.state, Added(StateMatcher::FieldStructureChanged)),
      _fieldView(FieldViewOf(level)),
      _camera(GameCameraOf(level)),
      _game(level.game) {}

void FieldPositionSystem::Execute() {
    ReactiveSystemBase::Execute();
    if (_laidOutFor != ScreenChanges()) {
        LayOut();
    }
}

void FieldPositionSystem::LayOut() {
    _laidOutFor = ScreenChanges();
    const int width = _camera.pixelWidth();
    const int height = _camera.pixelHeight();
    const int shift = width * (PADDING_LEFT_PX - PADDING_RIGHT_PX) / kReferenceScreenWidth;
    const Vec3 centre = _camera.ScreenToWorldPoint(Vec3(width + shift, height, 0) * 0.5f);
    const Vec2 size = Vec2(_game.field().width, _game.field().height) * GameplayViewSettings::CELL_SIZE;

    _fieldView.fieldContainer()->setPosition({centre.x, centre.y, 0});
    _fieldView.setPosition({centre.x - size.x / 2, centre.y + size.y / 2, 0});
    _fieldView.setSize(size);
    const float screenTop = _camera.ScreenToWorldPoint(Vec3(0, height, 0)).y;
    _fieldView.setElementFallVerticalOffset(screenTop + GameplayViewSettings::HALF_CELL_SIZE);
}

FieldBackgroundViewSystem::FieldBackgroundViewSystem(const LevelScope& level)
    : ObservingSystem(level.state, {Added(StateMatcher::FieldStructureChanged)}),
      _game(level.game),
      _fieldBackground(*FieldViewOf(level).background()),
      _spaces(_game.GetGroup(AllOf(GameMatcher::FieldElement, GameMatcher::Position, GameMatcher::Space))) {}

void FieldBackgroundViewSystem::DoExecute() {
    std::vector<Position> spaces;
    for (const GameEntity& space : _spaces) {
        spaces.push_back(space.position().value);
    }
    const Position last{_game.field().width - 1, _game.field().height - 1};
    const Position first = FirstCellOf(last, spaces);
    if (last.x < 0 || last.y < 0) {
        LogWarn(Concat("Invalid field size: ", first.x, ", ", first.y, ", ", last.x, ", ", last.y));
        _fieldBackground.SetData({-1, -1}, {0, 0}, {});
        return;
    }
    _fieldBackground.SetData(first, last, spaces);
}

}  // namespace calverin
