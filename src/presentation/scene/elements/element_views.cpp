/*
 * Turns a state name into something visible, either by picking a sprite from the template's list
 * or by playing an animation. The sprite views share one search, and PrepareState lets a subclass
 * change the name that is searched for. A state that cannot be shown ends in an error line, not in
 * an exception for the board.
 */
#include "presentation/scene/elements/element_views.h"

#include "app/options/ab_test.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/fields.h"
#include "presentation/animation/animation_util.h"

namespace calverin {

void SpriteGameElementView::DescribeFields(FieldList& fields) {
    fields.Add("spriteRenderer", &SpriteGameElementView::_spriteRenderer).Required();
    fields.Add("sprites", &SpriteGameElementView::_sprites);
}

void SpriteGameElementView::SetState(std::string_view state) {
    const std::string spriteName = PrepareState(state);
    for (const Ref<Sprite>& sprite : _sprites) {
        // Empty entries in the list are skipped, the match is exact, and the first sprite of that
        // name wins.
        if (sprite && sprite->name() == spriteName) {
            _spriteRenderer->setSprite(sprite);
            return;
        }
    }
    LogUtil::Error(Concat("Sprite for state ", spriteName, " not found: (", *this, ")"), "SpriteGameElementView");
}

void SpriteGameElementView::DoManagedDispose() {
    _spriteRenderer = nullptr;
    // With no sprites left, a later SetState finds no match and so never reaches the cleared
    // renderer.
    _sprites.clear();
}

void CommonGameElementView::DescribeFields(FieldList& fields) {
    SpriteGameElementView::DescribeFields(fields);
    fields.Add("prefix", &CommonGameElementView::_prefix);
}

std::string CommonGameElementView::PrepareState(std::string_view state) const {
    // With prefix "gem-" and state "Red" this gives "new-gem-Red", or "gem-Red" when the test is
    // off.
    return Concat(ABTest::useNewElements ? "new-" : "", _prefix, state);
}

void AnimatedGameElementView::SetState(std::string_view state) {
    constexpr std::string_view kCaller = "AnimatedGameElementView";
    try {
        AnimationUtil::PlayLoopOrSetPosition(*this, state, true);
    } catch (const ArgumentException& exception) {
        LogUtil::Error(Concat("Animation not found: ", state, " (", *this, "). Ex: ", exception), kCaller);
    } catch (const InvalidOperationException& exception) {
        LogUtil::Error(Concat(*this, " was not set up correctly (state=", state, "). Ex: ", exception), kCaller);
    }
}

}  // namespace calverin
