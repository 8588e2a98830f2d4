// The classes of a level file: their recorded names, and their members in order. Reader and writer both follow it.
#pragma once

#include <string_view>

#include "match3/level/level_data.h"
#include "platform/nrbf/graph.h"

namespace calverin::level_schema {

// The writer gives this library to every class it describes and to every member declared as a
// class, enumerations included, so the text is part of the recorded form and must stay exactly as
// it is.
inline constexpr std::string_view kLibrary = "CalverinMain, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Declared but not defined, so a type that has no RECORDED_AS entry below stops the build as soon
// as its name or members are asked for.
template <class T>
struct Schema;

// These macros only shorten the list below and are undefined after it, so that such common names
// do not leak into including files. Adjacent literals join: FEATURE "SizeComponent" becomes one
// string with the full prefix in front.
#define GAMEPLAY "Tolvo.Calverin.Game.Controller.Gameplay."
#define FEATURE GAMEPLAY "Component.GameFeature."
// The field's C++ name is also its recorded name, so renaming a field in the level data changes
// the file form.
#define MEMBER(name) visit(#name, record.name)
// The commas between the MEMBER calls become comma operators, so the visits run from left to right
// in the listed order. With an empty list the body is a lone semicolon, and neither parameter is
// used. Because `record` is `auto&`, one list serves a const record being written as well as a
// mutable one.
#define RECORDED_AS(Type, recordedName, ...)                                                               \
    template <>                                                                                            \
    struct Schema<Type> {                                                                                  \
        static constexpr std::string_view kName = recordedName;                                            \
        static void Members([[maybe_unused]] auto& record, [[maybe_unused]] auto&& visit) { __VA_ARGS__; } \
    }

// The writer takes both the member descriptions and the values from this order, so the two always
// line up; moving an entry moves it in the file.
RECORDED_AS(LevelData, GAMEPLAY "Data.LevelData", MEMBER(version), MEMBER(level), MEMBER(revision), MEMBER(fieldWidth),
            MEMBER(fieldHeight), MEMBER(movesCount), MEMBER(skipActivateUnspentMoves), MEMBER(moveTimeSeconds),
            MEMBER(elements), MEMBER(goals), MEMBER(accumulativeBonus), MEMBER(colorProbabilitySet),
            MEMBER(difficulty));
RECORDED_AS(ElementData, GAMEPLAY "Data.ElementData", MEMBER(type), MEMBER(position), MEMBER(components));
RECORDED_AS(Position, GAMEPLAY "Component.Position", MEMBER(x), MEMBER(y));
RECORDED_AS(AccumulativeBonusData, GAMEPLAY "Data.AccumulativeBonusData", MEMBER(type), MEMBER(activationCost));

RECORDED_AS(GoalData, GAMEPLAY "Data.GoalData", MEMBER(type), MEMBER(params));
// A record of this type carries no values, but the name is still needed: DeclaredTypeOf wants a
// Schema for whatever item type a vector declares.
RECORDED_AS(GoalParamData, GAMEPLAY "Data.Goal.GoalParamData");
RECORDED_AS(CountGoalParamData, GAMEPLAY "Data.Goal.CountGoalParamData", MEMBER(count));
RECORDED_AS(ColorGoalParamData, GAMEPLAY "Data.Goal.ColorGoalParamData", MEMBER(color));
RECORDED_AS(ElementTypeGoalParamData, GAMEPLAY "Data.Goal.ElementTypeGoalParamData", MEMBER(elementType));

RECORDED_AS(ElementDataComponent, GAMEPLAY "Data.ElementDataComponent");
RECORDED_AS(ColorComponent, GAMEPLAY "Component.ColorComponent", MEMBER(value));
RECORDED_AS(SizeComponent, FEATURE "SizeComponent", MEMBER(width), MEMBER(height));
RECORDED_AS(HealthComponent, FEATURE "State.HealthComponent", MEMBER(value));
// Without members, the presence of the record is all that it tells about its element.
RECORDED_AS(RandomElementComponent, FEATURE "Generation.RandomElementComponent");
RECORDED_AS(BarrierComponent, FEATURE "Element.BarrierComponent", MEMBER(blockAxis));
RECORDED_AS(CasketComponent, FEATURE "Element.CasketComponent", MEMBER(numCrystals));
RECORDED_AS(CrystalComponent, FEATURE "Element.CrystalComponent");
RECORDED_AS(SpiderWebComponent, FEATURE "Element.SpiderWebComponent");
RECORDED_AS(StatuetteHeadComponent, FEATURE "Element.Statuette.StatuetteHeadComponent", MEMBER(direction));
RECORDED_AS(PortalComponent, FEATURE "Element.Portal.PortalComponent", MEMBER(type), MEMBER(targetPosition));
RECORDED_AS(GlassComponent, FEATURE "Element.Glass.GlassComponent");
RECORDED_AS(ConveyorComponent, FEATURE "Element.Conveyor.ConveyorComponent", MEMBER(isClockwise));
RECORDED_AS(PositionsComponent, FEATURE "Element.Conveyor.PositionsComponent", MEMBER(value));
RECORDED_AS(BombComboComponent, FEATURE "Combo.BombComboComponent");
RECORDED_AS(DynamiteComboComponent, FEATURE "Combo.DynamiteComboComponent");
RECORDED_AS(LineComboComponent, FEATURE "Combo.LineComboComponent", MEMBER(effectAxis));
RECORDED_AS(RainbowComboComponent, FEATURE "Combo.RainbowComboComponent");

// The enumerations list no members because the writer does not call Members for them; it writes
// their single integer under kEnumMember.
RECORDED_AS(ElementType, "Tolvo.Calverin.Game.Model.Gameplay.ElementType");
RECORDED_AS(GoalType, "Tolvo.Calverin.Game.Model.Gameplay.GoalType");
RECORDED_AS(LevelDifficulty, "Tolvo.Calverin.Game.Model.Gameplay.LevelDifficulty");
RECORDED_AS(AccumulativeBonusType, "Tolvo.Calverin.Game.Model.AccumulativeBonus.AccumulativeBonusType");
RECORDED_AS(ElementColor, GAMEPLAY "Component.ElementColor");
RECORDED_AS(Axis2D, GAMEPLAY "Support.Axis2D");
RECORDED_AS(PortalType, FEATURE "Element.Portal.PortalType");
RECORDED_AS(Direction2D, "Tolvo.Calverin.Support.Enum.Direction2D");

// Maps a name found in a file to the name whose schema describes it. The writer takes its names
// from Schema alone, so an old name is never written again.
struct Alias {
    std::string_view recordedName;
    std::string_view readAs;
};

/// An enumeration that has moved since the first files, and two kinds of goal whose extra members play no part.
inline constexpr Alias kAliases[] = {
    {GAMEPLAY "Support.Direction2D", Schema<Direction2D>::kName},
    {GAMEPLAY "Data.ElementGoalData", Schema<GoalData>::kName},
    {GAMEPLAY "Data.CollorElementGoalData", Schema<GoalData>::kName},
};

#undef RECORDED_AS
#undef MEMBER
#undef FEATURE
#undef GAMEPLAY

/// The one member of an enumeration's record.
inline constexpr std::string_view kEnumMember = "value__";

// The test for bool must come first, as a bool is normally one byte too and would otherwise count
// as Byte. What is neither bool nor one byte wide is labelled Int32, so integer members have to be
// bool, a byte or an int.
template <class Integer>
inline constexpr nrbf::Primitive kPrimitiveOf = std::is_same_v<Integer, bool> ? nrbf::Primitive::Boolean
                                                : sizeof(Integer) == 1        ? nrbf::Primitive::Byte
                                                                              : nrbf::Primitive::Int32;

// Tells whether T is an instance of Template, as in `kIs<std::vector<int>, std::vector>`; the
// allocator simply falls into Arguments. A const or reference type does not match, so T has to be
// passed bare.
template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIs<Template<Arguments...>, Template> = true;

}  // namespace calverin::level_schema
