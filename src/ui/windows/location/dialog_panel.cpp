/*
 * Shows and hides the dialog panel, and reports which parts of the screen it covers. Setup has to
 * run first: it supplies the animation factory and measures where the letterbox lines rest. Show
 * and Hide each interrupt the running transition, then start their own on the same handle, and a
 * completion handler sets the final state and calls whoever waits. The skip icon's delay has a
 * second handle, restarted by each new line of an open panel. For coverage, simple pictures are
 * cut into cells whose opacity is worked out once for a sprite and kept until disposal.
 */
#include "ui/windows/location/dialog_panel.h"

#include "app/engine/reference_fields.h"
#include "core/log.h"
#include "platform/host/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene/fields.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/rect_transform.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/image.h"
#include "presentation/scene/camera/location_camera.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/components/ui_animated.h"
#include "ui/framework/components/ui_transform_component.h"
#include "ui/framework/controls/ui_button.h"
#include "ui/framework/views/dialog_panel_collocutor_view.h"

namespace calverin {
namespace {

constexpr const char* kNextButtonIdle = "NextButtonIdle";
/// Lets the portraits leave before the balloon does.
constexpr float kDialogHidePauseSeconds = 0.2f;
// A picture covers the room only where it is drawn: the cells of a grid across it where any of a few points in each
// has more than a little alpha.
constexpr int kCoverCells = 12;
// Along each side of a cell, so up to 4 * 4 = 16 points are tested in it, at 1/8, 3/8, 5/8 and 7/8
// of its width and height.
constexpr int kCellPoints = 4;
constexpr std::uint8_t kDrawnAlpha = 32;

}  // namespace

void DialogPanelView::DescribeFields(FieldList& fields) {
    fields.Add("dialogLineTextDisplay", &DialogPanelView::_dialogLineTextDisplay).Required();
    fields.Add("skipLineIconDisplay", &DialogPanelView::_skipLineIconDisplay).Required();
    fields.Add("skipLineClickableArea", &DialogPanelView::_skipLineClickableArea).Required();
    // Only the view is bound here; the line's rest and slide are measured in Setup.
    fields.Add("topLine", &DialogPanelView::_topLine, &LetterboxLine::view).Required();
    fields.Add("bottomLine", &DialogPanelView::_bottomLine, &LetterboxLine::view).Required();
    fields.Add("leftCollocutorView", &DialogPanelView::_leftCollocutorView).Required();
    fields.Add("rightCollocutorView", &DialogPanelView::_rightCollocutorView).Required();
    fields.Add("dialogBalloonAnimation", &DialogPanelView::_dialogBalloonAnimation).Required();
    fields.Add("skipDialogButton", &DialogPanelView::_skipDialogButton).Required();
}

void DialogPanelView::LetterboxLine::Measure(float direction) {
    rest = view->position();
    slide = {0, direction * 2 * view->size().y, 0};
}

Vec2 DialogPanelView::letterboxShares() const {
    const Ref<Canvas> canvas = object().GetComponentInParent<Canvas>(Inactive::Include);
    const RectTransform* screen = canvas ? RectTransform::Find(canvas->rootCanvas().object()) : nullptr;
    const float height = screen ? screen->rect().height : 0;
    if (height <= 0) {
        return Vec2(0);
    }
    return {_topLine.view->size().y / height, _bottomLine.view->size().y / height};
}

std::vector<Rect> DialogPanelView::GetShownScreenParts() const {
    const Ref<Canvas> canvas = object().GetComponentInParent<Canvas>(Inactive::Include);
    const Ref<Camera> camera = canvas ? canvas->worldCamera() : nullptr;
    std::vector<Rect> parts;
    if (!camera) {
        return parts;
    }
    for (const Ref<SceneObject>& root : {_dialogBalloonAnimation->gameObject(), _leftCollocutorView->gameObject(),
                                         _rightCollocutorView->gameObject()}) {
        for (const Ref<Graphic>& graphic : root->GetComponentsInChildren<Graphic>()) {
            const RectTransform* transform = RectTransform::Find(graphic->object());
            if (!graphic->enabled() || !transform || transform->rect().width <= 0 || transform->rect().height <= 0) {
                continue;
            }
            const auto toScreen = [&](Vec2 local) {
                return Vec2(camera->WorldToScreenPoint(Vec3(graphic->object().TransformPoint(Vec3(local, 0)))));
            };
            const auto add = [&](const Rect& local) {
                // A negative scale swaps the sides of the corners, so the smaller and larger
                // coordinates are sorted out again on the screen.
                const Vec2 a = toScreen(local.min());
                const Vec2 b = toScreen(local.max());
                parts.push_back(Rect::FromMinMax(glm::min(a, b), glm::max(a, b)));
            };
            const Ref<Image> image = TryAs<Image>(graphic);
            // This points into _opaqueCells and holds only until the next call of OpaqueCells,
            // which may add an entry and move the others. It is used up within this turn of the
            // loop.
            const std::vector<bool>* cells = image && image->type() == ImageType::Simple && image->shownSprite()
                                                 ? &OpaqueCells(image->shownSprite())
                                                 : nullptr;
            // Without cells, as for text, sliced images or unreadable pixels, the whole rectangle
            // counts as covered.
            if (!cells || cells->empty()) {
                add(transform->rect());
                continue;
            }
            // Each run of drawn cells along a row of the picture.
            const Rect picture = image->PictureRect();
            const Vec2 cell = picture.size() / float(kCoverCells);
            for (int row = 0; row < kCoverCells; ++row) {
                // The column is stepped in the body: by one past an empty cell, or past a whole
                // run of drawn ones.
                for (int column = 0; column < kCoverCells;) {
                    if (!(*cells)[row * kCoverCells + column]) {
                        ++column;
                        continue;
                    }
                    const int first = column;
                    while (column < kCoverCells && (*cells)[row * kCoverCells + column]) {
                        ++column;
                    }
                    // With columns 3 to 5 drawn, first is 3 and column has reached 6, so one
                    // rectangle is added, 3 cells in from the left and 3 cells wide.
                    add({picture.x + first * cell.x, picture.y + row * cell.y, (column - first) * cell.x, cell.y});
                }
            }
        }
    }
    return parts;
}

// An empty result is kept like any other, so the texture's alpha has to be readable before the
// first query for its sprite. The entries hold references to their sprites until disposal.
const std::vector<bool>& DialogPanelView::OpaqueCells(const Ref<Sprite>& sprite) const {
    for (const auto& [known, cells] : _opaqueCells) {
        if (known == sprite) {
            return cells;
        }
    }
    std::vector<bool> cells;
    const Ref<Texture>& texture = sprite->texture();
    const AlphaChannel* alpha = texture ? &texture->alpha() : nullptr;
    if (alpha && !alpha->empty() && sprite->size().x > 0 && sprite->size().y > 0) {
        // In pixels from the bottom left of the whole picture; trimming has left only its stored part.
        const Rect stored{sprite->trimOffset().x, sprite->trimOffset().y, sprite->rect().width, sprite->rect().height};
        const auto drawn = [&](Vec2 point) {
            if (!stored.Contains(point)) {
                return false;
            }
            const Vec2 page = sprite->rect().min() + point - stored.min();
            const int x = std::clamp(int(page.x), 0, alpha->size.width - 1);
            // The alpha's rows run from the top while page.y runs from the bottom: at a height of
            // 512, a page.y of 0 reads row 511.
            const int y = std::clamp(alpha->size.height - 1 - int(page.y), 0, alpha->size.height - 1);
            return alpha->At(x, y) > kDrawnAlpha;
        };
        const Vec2 cell = sprite->size() / float(kCoverCells);
        cells.resize(kCoverCells * kCoverCells);
        for (int row = 0; row < kCoverCells; ++row) {
            for (int column = 0; column < kCoverCells; ++column) {
                bool filled = false;
                for (int i = 0; i < kCellPoints * kCellPoints && !filled; ++i) {
                    // In units of cells: in column 2, point 5 has i % 4 = 1 and i / 4 = 1, so it
                    // lies at 2.375 across and row + 0.375 up.
                    const Vec2 at(column + (i % kCellPoints + 0.5f) / kCellPoints,
                                  row + (i / kCellPoints + 0.5f) / kCellPoints);
                    filled = drawn(at * cell);
                }
                cells[row * kCoverCells + column] = filled;
            }
        }
    }
    _opaqueCells.emplace_back(sprite, std::move(cells));
    return _opaqueCells.back().second;
}

void DialogPanelView::OnScreenChanged() {
    FitLetterboxToPicture();
}

void DialogPanelView::FitLetterboxToPicture() {
    const platform::Screen& screen = engine().screen();
    if (screen.width <= 0 || screen.height <= 0) {
        return;
    }
    // If the widest aspect were 2, a screen of 2500 by 1000 would give 1000 * 2 / 2500 = 0.8, and
    // so anchors at 0.1 and 0.9. A narrower screen is held to 1 and the lines span it all.
    const float share = std::min(1.0f, float(screen.height) * kWidestLocationAspect / float(screen.width));
    for (const LetterboxLine* line : {&_topLine, &_bottomLine}) {
        if (line->view) {
            RectTransform& transform = RectTransform::Of(line->view->object());
            transform.setAnchorMin({(1 - share) / 2, transform.anchorMin().y});
            transform.setAnchorMax({(1 + share) / 2, transform.anchorMax().y});
        }
    }
}

Ref<IDisplayBehaviour> DialogPanelView::skipLineIconDisplay() const {
    return _skipLineIconDisplay;
}

// Show, Hide and the skip icon all take their animations from here, so the use of any of them
// before Setup ends in this exception instead of a null dereference.
IUIAnimationFactory& DialogPanelView::animations() const {
    if (!_uiAnimationFactory) {
        throw InvalidOperationException(typeName() + " hasn't been setup yet!");
    }
    return *_uiAnimationFactory;
}

void DialogPanelView::Setup(ICommonTaskFactory& commonTaskFactory, IUIAnimationFactory& uiAnimationFactory) {
    // Kept by address, so the factory must outlive the panel's use of it.
    _uiAnimationFactory = &uiAnimationFactory;
    // Before the measuring, which records the lines' positions and sizes as they are at that
    // moment.
    FitLetterboxToPicture();
    _topLine.Measure(-1);
    _bottomLine.Measure(1);
    // What the panel draws is read for its cells from the pixels that the device decodes to draw it the first time.
    for (const Ref<SceneObject>& root : {_dialogBalloonAnimation->gameObject(), _leftCollocutorView->gameObject(),
                                         _rightCollocutorView->gameObject()}) {
        for (const Ref<Image>& image : root->GetComponentsInChildren<Image>(Inactive::Include)) {
            if (image->shownSprite() && image->shownSprite()->texture()) {
                image->shownSprite()->texture()->KeepAlpha();
            }
        }
    }
    _leftCollocutorView->Setup(commonTaskFactory, uiAnimationFactory);
    _rightCollocutorView->Setup(commonTaskFactory, uiAnimationFactory);
}

void DialogPanelView::PreparePortraits(const std::vector<Ref<Sprite>>& portraits) {
    RenderSystem& rendering = engine().Get<RenderSystem>();
    for (const Ref<Sprite>& portrait : portraits) {
        if (const Ref<Texture> texture = portrait ? portrait->texture() : nullptr) {
            // Before the decode, which keeps the alpha that the panel reads for the portrait's cells.
            texture->KeepAlpha();
            rendering.Prepare(texture);
        }
    }
}

bool DialogPanelView::ArePortraitsReady(const std::vector<Ref<Sprite>>& portraits) const {
    const RenderSystem& rendering = engine().Get<RenderSystem>();
    // Ready means that none is still being prepared: an empty list, null entries and sprites
    // without a texture all pass.
    return std::ranges::none_of(portraits, [&](const Ref<Sprite>& portrait) {
        return portrait && portrait->texture() && rendering.IsPreparing(*portrait->texture());
    });
}

void DialogPanelView::SetDialogLine(std::string text) {
    _dialogLineTextDisplay->setText(std::move(text));
    // While the panel is still opening only the text changes; OnShowComplete starts the icon
    // later.
    if (_state == PopupState::Opened) {
        RestartSkipIcon();
    }
}

void DialogPanelView::Show(DidComplete onComplete) {
    // Interrupted before anything else is set, because the handler of a hide cut short deactivates
    // the panel, marks it closed and clears the text. The lines below then set the state and
    // activity that a show needs.
    _transition.Interrupt();
    _state = PopupState::Opening;
    _onShowCompleteCallback = onComplete.Pinned();
    SetActive(true);
    FitLetterboxToPicture();
    for (const LetterboxLine* line : {&_topLine, &_bottomLine}) {
        // Placed from the measured rest and not from where the line stands, so a transition cut
        // short midway leaves no offset behind.
        line->view->setPosition(line->rest - line->slide);
    }

    const Ref<ITask> appearance = CreateTransition("DialogAppear", 1);
    _transition = appearance;
    appearance->Execute(Bind<&DialogPanelView::OnShowComplete>(this));
}

// A failed or interrupted show ends here too and is marked as opened; Show and Hide set their own
// state after interrupting.
void DialogPanelView::OnShowComplete(const TaskResult& result) {
    _state = PopupState::Opened;
    if (result.error() && !result.isInterrupted()) {
        ULog::Error(Concat("Show animation failed: ", result.error()));
    }
    // Before the callback, which may hide the panel again.
    RestartSkipIcon();
    // The field is emptied before the call, so a callback that shows the panel again can store a
    // new one without losing it.
    std::exchange(_onShowCompleteCallback, nullptr)(result);
}

void DialogPanelView::Hide(DidComplete onComplete) {
    _transition.Interrupt();
    _state = PopupState::Closing;
    if (onComplete) {
        AddHideCompleteCallback(std::move(onComplete));
    }
    // After the transition's interruption, since OnShowComplete restarts the icon even for a show
    // cut short. A delay left running would start the icon's loop during the exit.
    _skipAnimationDelay.Interrupt();
    _skipLineIconDisplay->SetActive(false);
    _leftCollocutorView->ClearCharacterEmotion();
    _rightCollocutorView->ClearCharacterEmotion();

    const Ref<ICompositeAnimation> exit = animations().CreateSequenceAnimation();
    exit->Add(animations().CreateDelay(kDialogHidePauseSeconds));
    exit->Add(CreateTransition("DialogDisappear", -1));
    _transition = exit;
    exit->Execute(Bind<&DialogPanelView::OnHideComplete>(this));
}

void DialogPanelView::OnHideComplete(const TaskResult& result) {
    SetActive(false);
    _state = PopupState::Closed;
    // Or the next dialog would open on the last one's words.
    _dialogLineTextDisplay->setText({});
    if (result.error() && !result.isInterrupted()) {
        ULog::Error(Concat("Hide animation failed: ", result.error()));
    }
    // The list is taken out first, so callbacks may add others or hide the panel again without
    // disturbing this loop. Each is told of success, even where the hide failed or was
    // interrupted.
    for (const DidComplete& callback : std::exchange(_onHideCompleteCallbacks, {})) {
        callback(Result::Success());
    }
}

// The moves are relative to where the lines stand: 1 takes them from Show's starting place to
// rest, and -1 takes them the same distance back. They last exactly as long as the balloon's
// animation.
Ref<ITask> DialogPanelView::CreateTransition(const char* balloonAnimation, float slides) {
    const float seconds = _dialogBalloonAnimation->GetAnimationDurationSeconds(balloonAnimation);
    return animations().CreateParallelAnimation({
        animations().CreatePlayAnimatedView(_dialogBalloonAnimation, balloonAnimation, {}, kNoPosition,
                                            /*skipIfNotActive=*/true),
        animations().MoveBy(_topLine.view, slides * _topLine.slide, seconds),
        animations().MoveBy(_bottomLine.view, slides * _bottomLine.slide, seconds),
    });
}

void DialogPanelView::AddHideCompleteCallback(DidComplete callback) {
    // An equal callback that already waits is dropped, so adding it twice still calls it once, in
    // its later place.
    RemoveHideCompleteCallback(callback);
    _onHideCompleteCallbacks.push_back(callback.Pinned());
}

// Adding passes through here as well, so null meets this requirement there too; that is why Hide
// tests its callback first.
void DialogPanelView::RemoveHideCompleteCallback(const DidComplete& callback) {
    std::erase(_onHideCompleteCallbacks, Require(callback, "hideDidComplete"));
}

void DialogPanelView::RestartSkipIcon() {
    // The wait starts over with each line: if the next comes 1 second after the last, the loop
    // starts 1.2 seconds after the newer one. Until then the icon stands still at its first
    // position.
    _skipAnimationDelay.Interrupt();
    _skipLineIconDisplay->SetActive(true);
    _skipLineIconDisplay->SetAnimationPosition(kNextButtonIdle, 0);

    const Ref<ITask> delay = animations().CreateDelay(kSkipAnimationDelaySeconds);
    _skipAnimationDelay = delay;
    delay->Execute(Bind<&DialogPanelView::OnSkipIconDelayComplete>(this));
}

void DialogPanelView::OnSkipIconDelayComplete(const TaskResult& result) {
    if (!result.error()) {
        _skipLineIconDisplay->PlayLoop(kNextButtonIdle);
    } else if (!result.isInterrupted()) {
        ULog::Error(ToText(result.error()));
    }
}

void DialogPanelView::DoManagedDispose() {
    // Callbacks still waiting are dropped before the interruptions, so disposal does not call
    // them. The transition is interrupted before the delay, because OnShowComplete starts a new
    // delay, and the fields go last, because the handlers still use them.
    _onShowCompleteCallback = nullptr;
    _onHideCompleteCallbacks.clear();
    _opaqueCells.clear();
    _transition.Interrupt();
    _skipAnimationDelay.Interrupt();
    DisposeFields(_dialogLineTextDisplay, _skipLineIconDisplay, _skipLineClickableArea, _topLine.view, _bottomLine.view,
                  _leftCollocutorView, _rightCollocutorView, _dialogBalloonAnimation, _skipDialogButton);
    _state = PopupState::None;
    UIComponentView::DoManagedDispose();
}

}  // namespace calverin
