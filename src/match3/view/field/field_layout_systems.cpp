/*
 * Fits the board to the screen and passes the background the cells to draw. The layout works in
 * world units: it converts screen points through the camera, tries the room beside the panels,
 * then the room between them, and keeps whichever gives the larger scale. It runs at the start and
 * whenever the engine's count of screen changes differs from the one last laid out for. The
 * background is rebuilt from the positions of the space entities, which mark the holes in the
 * board.
 */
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
constexpr int kReferenceScreenHeight = 1080;

std::uint64_t ScreenChanges() {
    const Engine* engine = Engine::CurrentOrNull();
    // Without an engine the count stays 0 and equals the initial one, so no further layout follows
    // from it.
    return engine ? engine->screenChanges() : 0;
}

/// The first column and row that hold a cell; the last ones when there is none.
Position FirstCellOf(Position last, const std::vector<Position>& spaces) {
    // Column and row shrink independently, so the result can itself be a space. On a 3 by 3 field
    // whose only cells are (1, 0) and (0, 2), it is (0, 0).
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
    // If the base call has just laid the field out, the counts already agree and the work is not
    // repeated.
    if (_laidOutFor != ScreenChanges()) {
        LayOut();
    }
}

void FieldPositionSystem::LayOut() {
    _laidOutFor = ScreenChanges();
    const int width = _camera.pixelWidth();
    const int height = _camera.pixelHeight();
    const Vec2 size = Vec2(_game.field().width, _game.field().height) * GameplayViewSettings::CELL_SIZE;
    const float screenTop = _camera.ScreenToWorldPoint(Vec3(0, height, 0)).y;

    // The shift is halved below together with the width. At 1920 pixels it is 230, which puts the
    // centre at 1075, midway between the left padding's end at 280 and the right padding's start
    // at 1870.
    const int shift = width * (PADDING_LEFT_PX - PADDING_RIGHT_PX) / kReferenceScreenWidth;
    Vec3 centre = _camera.ScreenToWorldPoint(Vec3(width + shift, height, 0) * 0.5f);
    const float screenHeight = screenTop - _camera.ScreenToWorldPoint(Vec3(0)).y;
    const float tallest = screenHeight - 2 * EDGE_PADDING_PX * InterfaceUnit(width, height).y;
    // Beside the panels the board only ever shrinks. The test on tallest keeps the scale positive
    // when the margins take up the whole height.
    float scale = size.y > tallest && tallest > 0 ? tallest / size.y : 1;
    float fallFrom = screenTop;
    // On a 1920 by 1080 screen the top and bottom paddings exceed the height, so this room gives
    // scale 0 and the layout beside the panels stands.
    if (const UprightRoom room = FindUprightRoom(width, height); room.Scale(size) > scale) {
        scale = room.Scale(size);
        centre = Vec3(room.area.center(), 0);
        fallFrom = room.area.yMax();
    }

    _fieldView.fieldContainer()->setPosition({centre.x, centre.y, 0});
    _fieldView.setScale(scale);
    // The field's origin is its top left corner, hence half the width to the left and half the
    // height up from the centre.
    _fieldView.setPosition({centre.x - scale * size.x / 2, centre.y + scale * size.y / 2, 0});
    _fieldView.setSize(size);
    // Half a scaled cell higher, a one-cell element centred there has its lower edge exactly on
    // the line it falls from.
    _fieldView.setElementFallVerticalOffset(fallFrom + scale * GameplayViewSettings::HALF_CELL_SIZE);
}

// The interface draws a pixel of the reference screen as large as fits both ways, so an upright screen shows all of
// its width, and the panels stand at the top and the bottom of a taller screen.
Vec2 FieldPositionSystem::InterfaceUnit(int width, int height) const {
    const float pixelsPerPoint = std::min(static_cast<float>(width) / kReferenceScreenWidth,
                                          static_cast<float>(height) / kReferenceScreenHeight);
    // Subtracting the world point of the screen's origin turns a position into a length, so the
    // camera's own position drops out.
    return Vec2(_camera.ScreenToWorldPoint(Vec3(pixelsPerPoint, pixelsPerPoint, 0))) -
           Vec2(_camera.ScreenToWorldPoint(Vec3(0)));
}

FieldPositionSystem::UprightRoom FieldPositionSystem::FindUprightRoom(int width, int height) const {
    const Vec2 corner(_camera.ScreenToWorldPoint(Vec3(0)));
    const Vec2 unit = InterfaceUnit(width, height);
    const Vec2 screen = Vec2(_camera.ScreenToWorldPoint(Vec3(width, height, 0))) - corner;
    // On a 1080 by 1920 screen one interface pixel is 0.5625 screen pixels, so the sides lose 67.5
    // each and the cells have 945 across.
    const Vec2 from = corner + unit * Vec2(UPRIGHT_PADDING_SIDE_PX, UPRIGHT_PADDING_BOTTOM_PX);
    const Vec2 to = corner + screen - unit * Vec2(UPRIGHT_PADDING_SIDE_PX, UPRIGHT_PADDING_TOP_PX);
    // The maximum stops the rectangle from turning inside out when the paddings overlap; its size
    // is then 0 and so is the scale.
    return {Rect::FromMinMax(from, glm::max(from, to))};
}

float FieldPositionSystem::UprightRoom::Scale(Vec2 size) const {
    return size.x > 0 && size.y > 0 ? std::min(area.width / size.x, area.height / size.y) : 0;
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
    // A width or height of 0 makes the last index -1. The search above then visits no cell and
    // returns the last position unchanged.
    if (last.x < 0 || last.y < 0) {
        LogWarn(Concat("Invalid field size: ", first.x, ", ", first.y, ", ", last.x, ", ", last.y));
        _fieldBackground.SetData({-1, -1}, {0, 0}, {});
        return;
    }
    _fieldBackground.SetData(first, last, spaces);
}

}  // namespace calverin
