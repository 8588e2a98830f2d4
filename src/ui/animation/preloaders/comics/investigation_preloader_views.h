// The preloaders that pass the wait for a chapter or a location with comics, and end with a button.
#pragma once

#include "ui/animation/preloaders/comics/comics_views.h"
#include "ui/animation/preloaders/preloader_view.h"
#include "ui/framework/states/state_behaviour.h"

namespace calverin {

class InvestigationLaunchButton;
class UIButton;

NAMED_ENUM(InvestigationLaunchPreloaderState, None = 0, Loading = 1, LoadedNotReadComics = 2, LoadedAndReadComics = 4,
           NotComics = 8);
class InvestigationLaunchPreloaderStateBehaviour final : public StateBehaviour<InvestigationLaunchPreloaderState> {};

/// Is reset and set up again for each use. Fields: comicsDisplay, stateBehaviour, launchInvestigationButton, and
/// optionally loadingIndicator.
class InvestigationPreloaderView : public PreloaderView, public virtual IInvestigationPreloaderView {
public:
    static void DescribeFields(FieldList& fields);

    Ref<ITrigger> launchTrigger() const final;
    bool isLoading() const final { return _isLoading; }
    void setIsLoading(bool value) final;
    void ResetSetup() override;

protected:
    using State = InvestigationLaunchPreloaderState;

    /// Starts at the first page that may be shown. There may be no comics.
    void SetupComics(Ref<IComics> comics, ICoroutineRunner& coroutineRunner, bool loading);
    virtual void DoSetupComplete() = 0;
    /// After a change of the page or of `isLoading`.
    virtual void DoUpdateView() = 0;

    const Ref<IComics>& comics() const { return _comics; }
    const Ref<UIComics>& comicsDisplay() const { return _comicsDisplay; }
    ICoroutineRunner& coroutineRunner() const { return *_coroutineRunner; }
    int pageCount() const;
    /// -1 while there is no page.
    int currentIndex() const { return _currentIndex; }
    const Ref<IComicsPage>& currentPage() const { return _comicsDisplay->source(); }
    /// Of the nearest page that may be shown, in the direction `step`; -1 if there is none.
    int FindPage(int step) const;
    void ChangePage(int step);
    void SetState(State state) { _stateBehaviour->SetState(state); }

    void OnStart() override;
    void DoDispose() override;

private:
    void OnStateChange(State, State) { MatchState(); }
    void MatchState();
    Routine TurnIndicator();
    void OnLaunch(ITrigger&);

    Ref<UIComics> _comicsDisplay;
    Ref<InvestigationLaunchPreloaderStateBehaviour> _stateBehaviour;
    Ref<InvestigationLaunchButton> _launchInvestigationButton;
    Ref<SceneObject> _loadingIndicator;

    Ref<IComics> _comics;
    ICoroutineRunner* _coroutineRunner = nullptr;
    RoutineHandle _loaderCoroutine;
    int _currentIndex = -1;
    bool _isLoading = false;
};

/// The chapter's origin comics, which the player must page through. Fields: previousPageButton, nextPageButton.
class InvestigationLaunchPreloaderView final : public InvestigationPreloaderView,
                                               public virtual IInvestigationLaunchPreloaderView {
public:
    static void DescribeFields(FieldList& fields);

    void Setup(Ref<IComics> comics, ICoroutineRunner& coroutineRunner, bool loading) override;
    void ResetSetup() override;

    std::string ToString() const override { return DefaultToString("InvestigationLaunchPreloaderView"); }

private:
    void OnAwake() override;
    void DoSetupComplete() override;
    void DoUpdateView() override;
    void DoManagedDispose() override;

    Ref<UIButton> _previousPageButton;
    Ref<UIButton> _nextPageButton;
    PageImageWatch _nextImage;
};

/// The key points of the story so far, which turn by themselves. Fields: pageViewComponent (holds the picture).
class LocationLaunchPreloaderView final : public InvestigationPreloaderView,
                                          public virtual ILocationLaunchPreloaderView {
public:
    static void DescribeFields(FieldList& fields);

    /// Since the set-up, in the order shown.
    std::vector<Ref<IKeyPointComicsPage>> showedPages() const override { return _showedPages; }
    void Setup(Ref<IPlayer> player, Ref<IComics> comics, ICoroutineRunner& coroutineRunner, bool loading) override;
    void ResetSetup() override;

private:
    void DoSetupComplete() override;
    void DoUpdateView() override;
    Routine TurnPages();
    void OnImageLoadComplete(const Result& result);
    void ForgetPages();
    void DoManagedDispose() override;

    Ref<SceneObject> _pageViewComponent;
    std::vector<Ref<IKeyPointComicsPage>> _showedPages;
    PageImageWatch _currentImage;
    RoutineHandle _routine;
};

}  // namespace calverin
