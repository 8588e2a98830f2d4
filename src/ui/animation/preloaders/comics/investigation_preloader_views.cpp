/*
 * Runs the comics preloaders: it picks the pages to show, derives a state from the loading flag
 * and the reading progress, and lets that state drive the loading indicator and the launch button.
 * SetupComics and ChangePage move the page, then call the subclass's DoUpdateView, which sets the
 * state; MatchState turns the state into what is visible. One subclass lets the player page
 * through and asks for the last page to be reached, the other turns pages on a timer and asks only
 * for loading to end. ResetSetup has to run between two uses.
 */
#include "ui/animation/preloaders/comics/investigation_preloader_views.h"

#include "app/engine/coroutine_runner.h"
#include "app/engine/reference_fields.h"
#include "outward/analytics/analytics.h"
#include "support/collections/lists.h"
#include "ui/animation/preloaders/comics/investigation_launch_button.h"

namespace calverin {
namespace {

constexpr int kNextPage = 1;
constexpr int kPreviousPage = -1;
constexpr float kShowPageDurationSeconds = 10;
constexpr float kIndicatorStepDegrees = 45;
constexpr float kIndicatorStepSeconds = 0.2f;

}  // namespace

void InvestigationPreloaderView::DescribeFields(FieldList& fields) {
    fields.Add("comicsDisplay", &InvestigationPreloaderView::_comicsDisplay).Required();
    fields.Add("stateBehaviour", &InvestigationPreloaderView::_stateBehaviour).Required();
    fields.Add("launchInvestigationButton", &InvestigationPreloaderView::_launchInvestigationButton).Required();
    fields.Add("loadingIndicator", &InvestigationPreloaderView::_loadingIndicator);
}

Ref<ITrigger> InvestigationPreloaderView::launchTrigger() const {
    return _launchInvestigationButton;
}

void InvestigationPreloaderView::setIsLoading(bool value) {
    _isLoading = value;
    DoUpdateView();
}

void InvestigationPreloaderView::SetupComics(Ref<IComics> comics, ICoroutineRunner& coroutineRunner, bool loading) {
    const auto lacksImage = [](const Ref<IComicsPage>& page) { return page->canShow() && !page->imageRes(); };
    // Checked before anything is stored, so a rejected set-up leaves the view as it was. Pages
    // that cannot be shown may lack a picture resource.
    if (comics && std::any_of(comics->pages().begin(), comics->pages().end(), lacksImage)) {
        throw ArgumentException("All pages for show should have not null imageRes resource");
    }
    SetupComplete();
    _comics = std::move(comics);
    _coroutineRunner = &coroutineRunner;
    _isLoading = loading;

    // The index is -1 after a reset, so the search begins at page 0. ChangePage calls DoUpdateView
    // itself; with no page to show it would do nothing, and the state would not be set.
    if (FindPage(kNextPage) >= 0) {
        ChangePage(kNextPage);
    } else {
        DoUpdateView();
    }
    // Comes after DoUpdateView so that a subclass can replace the state just set, as
    // InvestigationLaunchPreloaderView does with NotComics.
    DoSetupComplete();
    // OnStart may not have registered the state callback yet, and the indicator could not start
    // before _coroutineRunner was stored.
    MatchState();
}

void InvestigationPreloaderView::ResetSetup() {
    _isLoading = false;
    _comics = nullptr;
    // Without this the next SetupComics would begin its search behind the old page.
    _currentIndex = -1;
    _comicsDisplay->setSource(nullptr);
    _loaderCoroutine.Stop();
    DoResetSetup();
}

int InvestigationPreloaderView::pageCount() const {
    return _comics ? static_cast<int>(_comics->pages().size()) : 0;
}

int InvestigationPreloaderView::FindPage(int step) const {
    // The step must not be 0. If pages 0 and 2 can be shown and page 1 cannot, a step of 1 from
    // page 0 gives 2, and a step of -1 from page 2 gives 0.
    for (int index = _currentIndex + step; index >= 0 && index < pageCount(); index += step) {
        if (_comics->pages()[index]->canShow()) {
            return index;
        }
    }
    return -1;
}

void InvestigationPreloaderView::ChangePage(int step) {
    if (const int index = FindPage(step); index >= 0) {
        _currentIndex = index;
        // Has to precede DoUpdateView, which reads the current page from the display's source.
        _comicsDisplay->setSource(_comics->pages()[index]);
        DoUpdateView();
    }
}

void InvestigationPreloaderView::OnStart() {
    _launchInvestigationButton->AddTriggerCallback(Bind<&InvestigationPreloaderView::OnLaunch>(this));
    _stateBehaviour->AddStateChangeCallback(Bind<&InvestigationPreloaderView::OnStateChange>(this));
    MatchState();
}

void InvestigationPreloaderView::MatchState() {
    const State state = _stateBehaviour->currentState();
    // The indicator also turns in NotComics, where there is nothing to read during the wait. The
    // next setIsLoading(false) then leads to LoadedAndReadComics and so to the button.
    if (state != State::Loading && state != State::NotComics) {
        _loaderCoroutine.Stop();
    } else if (_loadingIndicator && _coroutineRunner && !_loaderCoroutine.isRunning()) {
        _loaderCoroutine = _coroutineRunner->InvokeCoroutine(TurnIndicator());
    }

    if (state == State::LoadedAndReadComics) {
        _launchInvestigationButton->ShowWithAnimation();
    } else {
        _launchInvestigationButton->Hide();
    }
}

Routine InvestigationPreloaderView::TurnIndicator() {
    const Ref<SceneObject> indicator = _loadingIndicator;
    while (true) {
        // Steps of 45 degrees every 0.2 seconds make a full turn in 8 steps, or 1.6 seconds. The
        // loop has no end of its own and runs until _loaderCoroutine is stopped.
        indicator->setEulerAngles(indicator->eulerAngles() + Vec3(0, 0, kIndicatorStepDegrees));
        co_await WaitForSeconds(kIndicatorStepSeconds);
    }
}

void InvestigationPreloaderView::OnLaunch(ITrigger&) {
    _launchInvestigationButton->HideWithAnimation();
}

void InvestigationPreloaderView::DoDispose() {
    PreloaderView::DoDispose();
    _loaderCoroutine.Stop();
    _comics = nullptr;
    DisposeFields(_launchInvestigationButton, _comicsDisplay, _stateBehaviour);
}

void InvestigationLaunchPreloaderView::DescribeFields(FieldList& fields) {
    InvestigationPreloaderView::DescribeFields(fields);
    fields.Add("previousPageButton", &InvestigationLaunchPreloaderView::_previousPageButton).Required();
    fields.Add("nextPageButton", &InvestigationLaunchPreloaderView::_nextPageButton).Required();
}

void InvestigationLaunchPreloaderView::OnAwake() {
    _previousPageButton->AddTriggerCallback(Bind(this, [this](ITrigger&) { ChangePage(kPreviousPage); }));
    _nextPageButton->AddTriggerCallback(Bind(this, [this](ITrigger&) { ChangePage(kNextPage); }));
}

void InvestigationLaunchPreloaderView::Setup(Ref<IComics> comics, ICoroutineRunner& coroutineRunner, bool loading) {
    SetupComics(std::move(comics), coroutineRunner, loading);
}

void InvestigationLaunchPreloaderView::ResetSetup() {
    _nextImage.Stop();
    InvestigationPreloaderView::ResetSetup();
}

void InvestigationLaunchPreloaderView::DoSetupComplete() {
    if (pageCount() == 0) {
        SetState(State::NotComics);
    }
}

void InvestigationLaunchPreloaderView::DoUpdateView() {
    if (currentPage()) {
        SAnalytics::progression().ShowChapterOriginPage(comics()->season(), comics()->chapter(), currentIndex());
    }

    const int nextIndex = FindPage(kNextPage);
    const Ref<IComicsPage> next = nextIndex >= 0 ? comics()->pages()[nextIndex] : nullptr;
    const bool isNextLoaded = HasLoadedImage(next);
    // Watches the page after the current one, not the one on display. The next button is visible
    // as soon as such a page exists, but can be pressed only when its picture is there; the
    // callback runs this method again to enable it.
    _nextImage.Watch(isNextLoaded ? nullptr : next, Bind(this, [this](const Result&) { DoUpdateView(); }));
    _previousPageButton->SetActive(FindPage(kPreviousPage) >= 0);
    _nextPageButton->SetActive(nextIndex >= 0);
    _nextPageButton->setInteractable(isNextLoaded);

    // Loading outranks reading. With three pages to show and loading finished, the first two give
    // LoadedNotReadComics and the third LoadedAndReadComics.
    SetState(isLoading() ? State::Loading : next ? State::LoadedNotReadComics : State::LoadedAndReadComics);
}

void InvestigationLaunchPreloaderView::DoManagedDispose() {
    PreloaderView::DoManagedDispose();
    _nextImage.Stop();
    DisposeFields(_previousPageButton, _nextPageButton);
}

void LocationLaunchPreloaderView::DescribeFields(FieldList& fields) {
    InvestigationPreloaderView::DescribeFields(fields);
    fields.Add("pageViewComponent", &LocationLaunchPreloaderView::_pageViewComponent).Required();
}

void LocationLaunchPreloaderView::Setup(Ref<IPlayer> player, Ref<IComics> comics, ICoroutineRunner& coroutineRunner,
                                        bool loading) {
    // The player must be known before SetupComics displays the first page, or its description
    // would be left out.
    As<UIKeyPointComics>(comicsDisplay())->Setup(std::move(player));
    SetupComics(std::move(comics), coroutineRunner, loading);
}

void LocationLaunchPreloaderView::ResetSetup() {
    // Ends the page turning of the old set-up so that it cannot act on the pages of the next one.
    ForgetPages();
    InvestigationPreloaderView::ResetSetup();
}

void LocationLaunchPreloaderView::DoSetupComplete() {
    _routine = coroutineRunner().InvokeCoroutine(TurnPages());
}

Routine LocationLaunchPreloaderView::TurnPages() {
    const auto self = Self(this);
    // With three pages to show, the first is up from the set-up, the others follow after 10 and 20
    // seconds, and the routine ends there with the last page left on display.
    while (FindPage(kNextPage) >= 0) {
        co_await WaitForSeconds(kShowPageDurationSeconds);
        ChangePage(kNextPage);
    }
}

void LocationLaunchPreloaderView::DoUpdateView() {
    const auto page = TryAs<IKeyPointComicsPage>(currentPage());
    // DoUpdateView runs several times for one page, for instance when its picture arrives, yet the
    // page is listed once.
    if (page && !Contains(_showedPages, page)) {
        _showedPages.push_back(page);
    }
    const bool isLoaded = HasLoadedImage(page);
    _currentImage.Watch(isLoaded ? nullptr : page, Bind<&LocationLaunchPreloaderView::OnImageLoadComplete>(this));
    _pageViewComponent->SetActive(isLoaded);
    // Reading is not required here, so the button may appear while pages are still turning.
    SetState(isLoading() ? State::Loading : State::LoadedAndReadComics);
}

void LocationLaunchPreloaderView::OnImageLoadComplete(const Result& result) {
    // After a failed load the watch is dropped and _pageViewComponent stays inactive.
    _currentImage.Stop();
    if (!result.error()) {
        DoUpdateView();
    }
}

void LocationLaunchPreloaderView::ForgetPages() {
    _routine.Stop();
    _currentImage.Stop();
    _showedPages.clear();
}

void LocationLaunchPreloaderView::DoManagedDispose() {
    PreloaderView::DoManagedDispose();
    ForgetPages();
}

}  // namespace calverin
