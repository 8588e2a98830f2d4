// The views of board elements, which show a state as a sprite or as a looping animation.
// A state that a template lacks gives an error line and leaves the view as it was.
#pragma once

#include "presentation/scene/elements/game_element_view.h"
#include "presentation/views/animated/animated_view.h"

namespace platform {
class Sprite;
class SpriteRenderer;
}  // namespace platform

namespace calverin {

/// Shows the sprite that is named as the state. Fields: spriteRenderer, sprites.
class SpriteGameElementView : public DisposableEntityBehaviour, public IGameElementView {
public:
    static void DescribeFields(FieldList& fields);

    void SetState(std::string_view state) override;
    /// A sprite has no skins.
    void SetSkin(std::string_view skinName) override { RequireNotEmpty(skinName, "skinName"); }

    std::string ToString() const override { return typeName() + "{}"; }

protected:
    /// The name of the state's sprite.
    virtual std::string PrepareState(std::string_view state) const { return std::string(state); }

    void DoManagedDispose() override;

private:
    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<Ref<Sprite>> _sprites;
};

/// Its sprites are named "new-" + prefix + state, or without "new-" for the old elements. Field: prefix.
class CommonGameElementView final : public SpriteGameElementView {
public:
    static void DescribeFields(FieldList& fields);

private:
    std::string PrepareState(std::string_view state) const override;

    std::string _prefix;
};

class IAnimatedGameElementView : public virtual IGameElementView, public virtual IGameplayAnimatedView {};

/// Loops the animation that is named as the state, or holds its pose when it has no length.
class AnimatedGameElementView : public GameplayAnimatedView, public virtual IAnimatedGameElementView {
public:
    void SetState(std::string_view state) override;
    void SetSkin(std::string_view skinName) override { GameplayAnimatedView::SetSkin(skinName); }

    std::string ToString() const override { return DefaultToString("AnimatedGameElementView"); }
};

}  // namespace calverin
