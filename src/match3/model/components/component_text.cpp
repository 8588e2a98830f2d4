/*
 * Turns component records into one-line text of the form Name{field=value}. Each row of the list
 * below expands, through TEXT_FORM, to one ToString overload that joins literals and fields with
 * Concat. The small helpers above the list settle how empty or missing values look, and they
 * differ on purpose of output: "null", "[]" or nothing at all. The functions only read the record
 * they are given and share no state, so they can be called in any order.
 */
#include "match3/model/components/component_text.h"

#include "base/format.h"
#include "core/models/model_list.h"

namespace calverin {
namespace {

// For lists that cannot be missing, only empty. Any type with empty() that Join accepts will do,
// which lets the id lists of Animation and the values of Positions share it.
std::string ArrayText(const auto& values) {
    // The ids 3 and 7 give "[3, 7]", while an empty list gives "null" and never "[]". ListText
    // does tell the two apart, so swapping one helper for the other changes the text.
    return values.empty() ? "null" : Concat("[", Join(values, ", "), "]");
}

/// The form of a list that may be missing: brackets, empty ones included, or "null".
std::string ListText(const std::optional<std::vector<int>>& values) {
    // The test asks whether the list exists, not whether it has elements, and it must come before
    // the dereference, which is undefined on an empty optional. A missing list gives "null", a
    // present but empty one "[]", and one holding 4 gives "[4]".
    return values ? Concat("[", Join(*values, ", "), "]") : "null";
}

// Suits types whose conversion to bool means "present". A plain number would be a bad fit, since
// zero would vanish from the text.
std::string TextOrNothing(const auto& value) {
    // The value goes to ToText whole, not dereferenced. When it is absent the label still stands
    // with nothing after it, so a Drag without a target ends in "target=}".
    return value ? ToText(value) : "";
}

// Unlike the other lists, goals are joined by a bare comma and get no brackets, because the row
// adds the braces: goals a and b come out as "Goals{a,b}". A missing list gives "Goals{null}".
std::string GoalsText(const GoalsComponent& goals) {
    return goals.current ? Join(*goals.current, ",") : "null";
}

}  // namespace

// Name is pasted to Component to find the record type, so the row Field takes a FieldComponent.
// The parameter is called c here, and the rows rely on that name. It may go unused because
// OutOfMoves and AnyBonusCoinsListener print fixed text and read no field. The expansion stands
// outside the unnamed namespace, so the overloads can be called from other sources, while the
// helpers stay private to this one.
#define TEXT_FORM(Name, ...)                                          \
    std::string ToString([[maybe_unused]] const Name##Component& c) { \
        return Concat(__VA_ARGS__);                                   \
    }

// A width of 9 and a height of 8 print as "Field{w=9, h=8}". Labels are literals and need not
// match the members: SwapInput prints sourcePosition as source, and many single-field records
// print the bare value. Separators are not normalised either; BuildElement has no space before
// activate and Tutorial closes with ", }", so code that compares this text must take each row as
// it stands. GameElementViewState and DestroyOnAnimationComplete handle emptiness in the row
// itself, printing "null", and the latter joins its objects without brackets. The order of the
// rows has no effect.
TEXT_FORM(Action, "Action{type=", c.type, ", entityId=", c.entityId, "}")
TEXT_FORM(ActiveBooster, "ActiveBooster{", c.type, ", isUsed=", c.isUsed, "}")
TEXT_FORM(ActiveBoosterCounter, "ActiveBoosterCounter{", c.value, "}")
TEXT_FORM(AddMoves, "AddMoves{count=", c.count, ", source=", c.source, "}")
TEXT_FORM(AdditionalMoves, "AdditionalMoves{count=", c.count, "}")
TEXT_FORM(AnimatedView, "AnimatedView{", c.value, "}")
TEXT_FORM(Animation, "Animation{id=", c.id, ", value=", TextOrNothing(c.value),
          ", gameEntityIds=", ArrayText(c.gameEntityIds), ", stateEntityIds=", ArrayText(c.stateEntityIds),
          ", viewEntityIds=", ArrayText(c.viewEntityIds), "}")
TEXT_FORM(AnimationIntent, "AnimationIntent{", c.animationId, "}")
TEXT_FORM(AnimationLink, "AnimationLink{", c.animationEntityId, "}")
TEXT_FORM(AnyBonusCoinsListener, "AnyBonusCoinsListenerComponent")
TEXT_FORM(AvailablePlayerAction, "AvailablePlayerAction{primaryTargetId=", c.primaryTargetId,
          ", secondaryTargetId=", c.secondaryTargetId, ", matchedElementIds=", ListText(c.matchedElementIds), "}")
TEXT_FORM(Barrier, "Barrier{blockAxis=", c.blockAxis, "}")
TEXT_FORM(Bonus, "Bonus{", c.type, "}")
TEXT_FORM(BonusCoins, "BonusCoins{coins=", c.coins, ", position=", c.position, "}")
TEXT_FORM(BoosterTouch, "BoosterTouch{", c.position, "}")
TEXT_FORM(BuildElement, "BuildElement{elementType=", c.elementType, ",activate=", c.activate, "}")
TEXT_FORM(Casket, "Casket{", c.numCrystals, "}")
TEXT_FORM(ChangePositionIntent, "ChangePositionIntent{", c.targetPosition, "}")
TEXT_FORM(CollectedCoins, "CollectedCoins{level=", c.level, ", bonus=", c.bonus, "}")
TEXT_FORM(Color, "Color{", c.value, "}")
TEXT_FORM(ColorProbability, "ColorProbability{", c.value, "}")
TEXT_FORM(ComboActivateColor, "ComboActivateColor{", c.color, "}")
TEXT_FORM(ComboMatch, "ComboMatch{elementIds=", ListText(c.elementIds), "}")
TEXT_FORM(Conveyor, "Conveyor{", c.isClockwise, "}")
TEXT_FORM(ConveyorCell, "ConveyorCell{", c.conveyorId, "}")
TEXT_FORM(ConveyorNextPosition, "ConveyorNextPosition{", c.next, "}")
TEXT_FORM(CoverLayer, "CoverLayer{", c.index, "}")
TEXT_FORM(DestroyOnAnimationComplete, "DestroyOnAnimationComplete{",
          c.gameObjects.empty() ? "null" : Join(c.gameObjects, ", "), "}")
TEXT_FORM(Drag, "Drag{source=", c.source, ", target=", TextOrNothing(c.target), "}")
TEXT_FORM(EntryLine, "EntryLine{", c.x, "}")
TEXT_FORM(Explode, "Explode{radius=", c.radius, ", thickness=", c.thickness, ", axis=", c.axis,
          ", wholeField=", c.wholeField, "}")
TEXT_FORM(FallFadeAnimateIntent, "FallFadeAnimateIntent{speed=", c.speed, "}")
TEXT_FORM(FallSpeed, "FallSpeed{speed=", c.speed, "}")
TEXT_FORM(FallingPath, "FallingPath{isAdded=", c.isAdded, ", startPosition=", c.startPosition,
          ", targetPosition=", c.targetPosition, ", }")
TEXT_FORM(Field, "Field{w=", c.width, ", h=", c.height, "}")
TEXT_FORM(FinishGame, "FinishGame{state=", c.state, ", leaveGameDelegate=", c.leaveGameDelegate, "}")
TEXT_FORM(FinishGameReason, "FinishGameReason{", c.reason, "}")
TEXT_FORM(FollowLink, "FollowLink{", c.elementId, "}")
TEXT_FORM(GameElement, "GameElement{", c.gameElementId, "}")
TEXT_FORM(GameElementLink, "GameElementLink{gameElementId=", c.gameElementId, "}")
TEXT_FORM(GameElementView, "GameElementView{", c.view, "}")
TEXT_FORM(GameElementViewState, "GameElementViewState{", c.state.empty() ? "null" : c.state, "}")
TEXT_FORM(GameState, "GameState{current=", c.current, ", previous=", c.previous, "}")
TEXT_FORM(GameplaySoundEffect, "GameplaySoundEffect{", c.sound, "}")
TEXT_FORM(Generated, "Generated{", c.entityId, "}")
TEXT_FORM(GoalElement, "GoalElement{", c.goalIndex, "}")
TEXT_FORM(GoalElementCollectAnimationIntent, "GoalElementCollectAnimationIntent{", c.goalIndex, "}")
TEXT_FORM(Goals, "Goals{", GoalsText(c), "}")
TEXT_FORM(Health, "Health{", c.value, "}")
TEXT_FORM(HealthLoss, "HealthLoss{", c.value, "}")
TEXT_FORM(Hit, "Hit{", c.damage, "}")
TEXT_FORM(HitApplied, "HitApplied{", c.position, "}")
TEXT_FORM(HitIntent, "HitIntent{position=", c.position, ", hitSourceType=", c.hitSourceType, ", }")
TEXT_FORM(Id, "Id{", c.value, "}")
TEXT_FORM(Level, "Level{", c.value, "}")
TEXT_FORM(LevelCompleteView, "LevelCompleteView{", c.value, "}")
TEXT_FORM(LevelGoalsWindowOpened, "LevelGoalsWindowOpened{showTask=", c.showTask, "}")
TEXT_FORM(LightningGenerate, "LightningGenerate{count=", c.count, ", multiplier=", c.multiplier, "}")
TEXT_FORM(LineCombo, "LineCombo{effectAxis=", c.effectAxis, "}")
TEXT_FORM(LoseHealthAnimationIntent, "LoseHealthAnimationIntent{", c.healthLeft, "}")
TEXT_FORM(MatchId, "MatchId{", c.value, "}")
TEXT_FORM(Matched, "Matched{", c.matchId, "}")
TEXT_FORM(MatchedCombo, "MatchedCombo{", c.comboType, "}")
TEXT_FORM(MovesState, "MovesState{count=", c.count, ", addedCount=", c.addedCount,
          ", activatedCount=", c.activatedCount, ", outOfMovesCount=", c.outOfMovesCount, "}")
TEXT_FORM(OutOfMoves, "OutOfMoves")
TEXT_FORM(PassiveBoosterBombs, "PassiveBoosterBombs{comboCount=", c.comboCount, "}")
TEXT_FORM(PassiveBoosterMoves, "PassiveBoosterMoves{movesCount=", c.movesCount, "}")
TEXT_FORM(PlaySoundEffect, "PlaySoundEffect{effect=", c.effect, ", runAtSameTimeLimit=", c.runAtSameTimeLimit, "}")
TEXT_FORM(PlayerActionFilter, "PlayerActionFilter{", c.filter, "}")
TEXT_FORM(Portal, "Portal{type=", c.type, ", targetPosition=", c.targetPosition, "}")
TEXT_FORM(Position, "Position{", c.value, "}")
TEXT_FORM(Positions, "Positions{", ArrayText(c.value), "}")
TEXT_FORM(RadialExplosionAnimationParam, "RadialExplosionAnimationParam{delay=", c.delay, ", sourceId=", c.sourceId,
          ", position=", c.position, "}")
TEXT_FORM(RadialHit, "RadialHit{center=", c.center, ", radius=", c.radius, "}")
TEXT_FORM(SelectTarget, "SelectTarget{", c.type, "}")
TEXT_FORM(ShuffleAnimationIntent, "ShuffleAnimationIntent{", c.initialPos, "}")
TEXT_FORM(Size, "Size{width=", c.width, ", height=", c.height, "}")
TEXT_FORM(Source, "Source{", c.entityId, "}")
TEXT_FORM(Statuette, "Statuette{", c.headEntityId, "}")
TEXT_FORM(StatuetteHead, "StatuetteHead{direction=", c.direction, "}")
TEXT_FORM(StructureLowerPosition, "StructureLowerPosition{", c.index, "}")
TEXT_FORM(StructureUpperPosition, "StructureUpperPosition{", c.index, "}")
TEXT_FORM(SubstrateLayer, "SubstrateLayer{", c.index, "}")
TEXT_FORM(SuperCombo, "SuperCombo{superComboType=", c.superComboType, ", sourceId=", c.sourceId,
          ", targetId=", c.targetId, "}")
TEXT_FORM(SwapInput, "SwapInput{source=", c.sourcePosition, ", target=", c.targetPosition, "}")
TEXT_FORM(SwapIntent, "SwapIntent{linkedId=", c.linkedId, ", isSource=", c.isSource, "}")
TEXT_FORM(Target, "Target{", c.entityId, "}")
TEXT_FORM(TopDownHit, "TopDownHit{damage=", c.damage, ", sourceType=", c.sourceType, "}")
TEXT_FORM(Touch, "Touch{", c.position, "}")
TEXT_FORM(TouchField, "TouchField{offset=", c.offset, ", size=", c.size, "}")
TEXT_FORM(TurnCounter, "TurnCounter{turnCount=", c.turnCount, "}")
TEXT_FORM(Tutorial, "Tutorial{isStepInProgress=", c.isStepInProgress, ", }")
TEXT_FORM(View, "View{", c.gameObject, "}")
TEXT_FORM(ViewElement, "ViewElement{viewElementId=", c.viewElementId, ", isCreated=", c.isCreated, "}")
TEXT_FORM(ViewOffset, "ViewOffset{", c.cellOffset, "}")
TEXT_FORM(ViewPosition, "ViewPosition{", c.position, "}")
TEXT_FORM(ViewRotation, "ViewRotation{", c.rotation, "}")
TEXT_FORM(ViewSortingGroup, "ViewSortingGroup{sortingLayer=", c.sortingLayer, ", sortingOrder=", c.sortingOrder, "}")

#undef TEXT_FORM

}  // namespace calverin
