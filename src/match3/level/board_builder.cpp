/*
 * Checks the size of a level, sets the field and builds the elements one by one, each through a
 * short-lived ElementBuilder. The builder checks the element's position, lets the type choose the
 * creating method, and places the entity that comes back; statuettes and conveyors also place
 * their other cells themselves. Order matters, since whether a cell can be shared is judged
 * against what earlier elements left there. Data that fails a check ends the build with an
 * InvalidOperationException. FieldSystem runs all this on initialisation and then adds the touch
 * area.
 */
#include "match3/level/board_builder.h"

#include "match3/level/gameplay_settings.h"
#include "match3/model/level/game_params.h"
#include "match3/model/queries/board_queries.h"
#include "match3/model/queries/entity_queries.h"
#include "match3/rules/entity_factory.h"

namespace calverin {
namespace {

constexpr Range kFieldWidths{1, GameplaySettings::MAX_WIDTH};
/// The rules cope with fields far taller than the screen is made for.
constexpr Range kFieldHeights{1, 100};

template <class... Pieces>
[[noreturn]] void RefuseLevel(const Pieces&... pieces) {
    throw InvalidOperationException(Concat(pieces...));
}

std::string RecordName(const ElementDataComponent& component) {
    return std::visit([]<class Record>(const Record&) { return ShortName<Record>(); }, component);
}

/// Builds the entities of one element record.
class ElementBuilder {
public:
    ElementBuilder(GameContext& game, EntityFactory& factory, const ElementData& element, int index)
        : _game(game), _factory(factory), _element(element), _index(index) {}

    void Build() {
        const Position pos = RequireInField(_element.position);
        // This catches an element that comes after a space in the same cell. CreateSpace catches
        // the opposite order, so the two checks have to agree on CanBeOnSpace.
        if (IsSpaceInPosition(_game, pos) && !CanBeOnSpace(_element.type)) {
            RefuseLevel("Position ", pos, " is designated as empty space");
        }
        Place(CreateElement(), pos);
    }

private:
    GameEntity& CreateElement() {
        switch (_element.type) {
            case ElementType::Crystal:
                return _factory.CreateCrystal(RequireColor());
            case ElementType::Combo:
                return CreateCombo();
            case ElementType::Random:
                return _factory.CreateRandomElement();
            case ElementType::Glass:
                return _factory.CreateGlass(RequireHealth(GameplaySettings::glassLives));
            case ElementType::Statuette:
                return CreateStatuette();
            case ElementType::Space:
                return CreateSpace();
            case ElementType::Chain:
                return _factory.CreateChain(RequireHealth(GameplaySettings::chainLives));
            case ElementType::Crate:
                return _factory.CreateCrate(RequireHealth(GameplaySettings::crateLives));
            case ElementType::Button:
                return _factory.CreateButton();
            case ElementType::Key:
                return _factory.CreateKey();
            case ElementType::Ice:
                return _factory.CreateIce(RequireHealth(GameplaySettings::iceLives));
            case ElementType::Conveyor:
                return CreateConveyor();
            case ElementType::ConveyorPlate:
                return _factory.CreateConveyorPlate();
            case ElementType::Casket:
                return CreateCasket();
            case ElementType::Barrier:
                return CreateBarrier();
            case ElementType::Rock:
                return _factory.CreateRock(RequireHealth(GameplaySettings::rockLives));
            case ElementType::Portal:
                return CreatePortal();
            case ElementType::SpiderWeb:
                return _factory.CreateSpiderWeb(RequireHealth(GameplaySettings::spiderWebLives));
            case ElementType::None:
                break;
        }
        // None ends up here, and so does a number that matches no case. RefuseLevel never returns,
        // which is why no return statement follows.
        RefuseLevel("Unexpected element type: ", _element.type);
    }

    // The records are tried in a fixed order, whatever their order in the element: one with both a
    // line and a bomb record becomes a bomb combo. CellMarkOf prefers its marks in the same order,
    // so both read such an element alike.
    GameEntity& CreateCombo() {
        if (Find<BombComboComponent>()) {
            return _factory.CreateBombCombo();
        }
        if (Find<DynamiteComboComponent>()) {
            return _factory.CreateDynamiteCombo();
        }
        if (Find<RainbowComboComponent>()) {
            return _factory.CreateRainbowCombo();
        }
        if (const auto* line = Find<LineComboComponent>()) {
            return _factory.CreateLineCombo(line->effectAxis);
        }
        std::vector<std::string> names;
        for (const ElementDataComponent& component : _element.components) {
            names.push_back(RecordName(component));
        }
        RefuseLevel("Unexpected combo components: ", Join(names, ", "));
    }

    GameEntity& CreateSpace() {
        // Runs before the space entity is created, so the query finds only what earlier elements
        // put in the cell.
        const auto needsCell = [](const GameEntity& entity) { return !CanBeOnSpace(GetElementType(entity)); };
        if (_game.GetEntitiesWithPosition(_element.position).Any(needsCell)) {
            RefuseLevel("Position ", _element.position, " can't be empty space as it contains field elements");
        }
        return _factory.CreateSpace();
    }

    GameEntity& CreateCasket() {
        const ElementColor color = RequireColor();
        return _factory.CreateCasket(color, RequireComponent<CasketComponent>().numCrystals);
    }

    GameEntity& CreateBarrier() {
        const Axis2D axis = RequireComponent<BarrierComponent>().blockAxis;
        if (axis == Axis2D::None) {
            Refuse("Invalid BarrierComponent data: block axis should not be ", axis);
        }
        return _factory.CreateBarrier(axis);
    }

    GameEntity& CreatePortal() {
        const auto& portal = RequireComponent<PortalComponent>();
        if (portal.type == PortalType::None) {
            Refuse("Invalid PortalComponent data: portal type should not be ", portal.type);
        }
        // Build has checked only the portal's own cell, so the target needs a check of its own.
        return _factory.CreatePortal(portal.type, RequireInField(portal.targetPosition));
    }

    /// The parts lie column by column, the head in the top left cell.
    GameEntity& CreateStatuette() {
        const auto [width, height] = RequireComponent<SizeComponent>();
        const std::vector<GameEntity*> parts =
            CreateStatuetteParts(RequireComponent<StatuetteHeadComponent>().direction, width, height);
        for (int i = 0; i < std::ssize(parts); ++i) {
            // Division gives the column and the remainder the row. In a statuette 2 wide and 3
            // high, part 4 gets the offset {1, 1}, the middle of the second column. This relies on
            // the factory returning the parts in that same order.
            parts[i]->AddPosition(RequireInField(_element.position + Position{i / height, i % height}));
        }
        return *parts.front();
    }

    std::vector<GameEntity*> CreateStatuetteParts(Direction2D direction, int width, int height) {
        // std::current_exception() gives the cause only while an exception is being handled, so
        // this has to be called from inside the handlers below.
        const auto reworded = [this](const std::string& message) {
            return InvalidOperationException(Concat(message, ". Element index : ", _index), std::current_exception());
        };
        // The factory judges direction and size, and its exceptions are turned into ones that name
        // the element. The enumeration handler comes first, so that a bad direction keeps its own
        // message even if the second handler would match too.
        try {
            return _factory.CreateStatuette(direction, width, height);
        } catch (const InvalidEnumArgumentException&) {
            throw reworded(Concat("Invalid direction value: ", direction));
        } catch (const ArgumentException&) {
            throw reworded(Concat("Invalid statuette size: ", width, "x", height));
        }
    }

    /// A closed loop: each cell points to the next, and the last back to the head.
    GameEntity& CreateConveyor() {
        const bool isClockwise = RequireComponent<ConveyorComponent>().isClockwise;
        const std::vector<Position>& positions = RequirePositions();
        GameEntity& head = _factory.CreateConveyorHead(isClockwise);
        // With the element at A and positions B and C, the head at A points to B, the cell at B to
        // C and the cell at C back to A. RequirePositions has ruled out an empty list, on which
        // front() would be undefined.
        AddConveyorPositions(head, _element.position, positions.front());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const Position next = i + 1 < positions.size() ? positions[i + 1] : _element.position;
            AddConveyorPositions(_factory.CreateConveyorCell(GetId(head)), positions[i], next);
        }
        return head;
    }

    void AddConveyorPositions(GameEntity& cell, Position current, Position next) const {
        // Only the current cell is checked. The next one needs no check here, as every cell of the
        // loop is passed as current in its turn.
        Place(cell, RequireInField(current));
        cell.AddConveyorNextPosition({next});
    }

    static void Place(GameEntity& entity, Position pos) {
        // Replaces rather than adds, because the head of a statuette or conveyor already has a
        // position when Build places it again.
        entity.ReplacePosition(pos);
        entity.setUpdateViewPosition(!entity.isViewLess());
    }

    template <class Record>
    const Record* Find() const {
        return FindRecord<Record>(_element.components);
    }

    template <class Record>
    const Record& RequireComponent() const {
        const Record* record = Find<Record>();
        if (!record) {
            RefuseLevel("Required ", ShortName<Record>(), " not found at ", _index);
        }
        return *record;
    }

    ElementColor RequireColor() const {
        const ElementColor color = RequireComponent<ColorComponent>().value;
        // None is a value of the enumeration itself, so it needs a test besides IsDefined.
        if (color == ElementColor::None || !IsDefined(color)) {
            Refuse("Invalid ColorComponent color: ", color);
        }
        return color;
    }

    int RequireHealth(Range range) const {
        const int health = RequireComponent<HealthComponent>().value;
        if (!range.Contains(health)) {
            Refuse("Invalid HealthComponent data: health should be between ", range.min(), " and ", range.max(),
                   ", inclusive");
        }
        return health;
    }

    const std::vector<Position>& RequirePositions() const {
        const std::vector<Position>& positions = RequireComponent<PositionsComponent>().value;
        if (positions.empty()) {
            RefuseLevel("Required positions values not found");
        }
        return positions;
    }

    Position RequireInField(Position pos) const {
        if (!IsValidPosition(_game, pos)) {
            Refuse("Position ", pos, " is outside the field");
        }
        return pos;
    }

    template <class... Pieces>
    [[noreturn]] void Refuse(const Pieces&... pieces) const {
        RefuseLevel(pieces..., ". Element index: ", _index);
    }

    // The builder owns nothing and lives for a single Build call, within one turn of the loop in
    // SetLevelData.
    GameContext& _game;
    EntityFactory& _factory;
    const ElementData& _element;
    int _index;
};

}  // namespace

void SetLevelData(GameContext& game, EntityFactory& entityFactory, const LevelData& levelData) {
    // Nothing in the game has changed yet when a bad size is refused.
    if (!kFieldWidths.Contains(levelData.fieldWidth) || !kFieldHeights.Contains(levelData.fieldHeight)) {
        RefuseLevel("Invalid field size: ", levelData.fieldWidth, "x", levelData.fieldHeight,
                    ". The width should be in ", kFieldWidths, " and the height in ", kFieldHeights);
    }
    // Must precede the loop, as the builder checks positions against the game's field.
    game.ReplaceField({levelData.fieldWidth, levelData.fieldHeight});
    if (levelData.elements.empty()) {
        LogUtil::Warn(Concat("No level data elements. (lvl: ", levelData.level, ", rev: ", levelData.revision, ")"),
                      "GameContextExtension");
    }
    for (int index = 0; const ElementData& element : levelData.elements) {
        ElementBuilder(game, entityFactory, element, index++).Build();
    }
}

void FieldSystem::Initialize() {
    // Has to come first: GetFieldSize below reads the field that this call sets.
    SetLevelData(_level.game, _level.entityFactory, _level.params.levelData());

    // The field's origin is its top left corner, and rows go down the negative y axis.
    const Vec2 size = ToVector(GetFieldSize(_level.game)) * GameplaySettings::CELL_SIZE;
    // Half the size to the right and down is the centre. A field of 8 by 10 cells of side s gets
    // the size {8s, 10s} and the offset {4s, -5s}.
    _level.input.CreateEntity().AddTouchField({.offset = {size.x / 2, -size.y / 2}, .size = size});
}

}  // namespace calverin
