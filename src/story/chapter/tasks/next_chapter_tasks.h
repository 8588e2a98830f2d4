// Leaving a finished chapter for the next.
#pragma once

#include "core/injection/container.h"
#include "story/chapter/chapter.h"
#include "story/chapter/chapter_error_code.h"

namespace calverin {

class IChapterController;
class IGameService;
class IInputController;
class IUIController;
struct NextChapterResponseData;

/// The save moves on first, and stays so if the rest fails. Its data is the new chapter.
class NextChapterTask final : public ChapterTask {
public:
    using Inject = Deps<IChapterController, IInputController, IUIController, IGameService>;
    NextChapterTask(IChapterController& chapterController, IInputController& inputController,
                    IUIController& uiController, IGameService& gameService);

private:
    void DoExecute() override;
    void OnComplete() override;

    void OnResponse(const ResultOf<NextChapterResponseData>& response);
    void OnChapterEnded(const TaskResult& result);
    void OnChapterStarted(const TaskResult& result);
    bool CheckChangeOrFail(const TaskResult& result);
    void EnableInput(std::string_view eventInputReason);

    IChapterController& _chapterController;
    IInputController& _inputController;
    IUIController& _uiController;
    IGameService& _gameService;
    SeasonChapter _next;
    bool _isInputDisabled = false;
};

/// Shows the chapter's newspaper, if it has one. On success there is no current chapter.
class EndChapterTask final : public ChapterTask {
public:
    using Inject = Deps<IChapterController>;
    explicit EndChapterTask(IChapterController& chapterController) : _chapterController(chapterController) {}

    void Setup(Ref<IChapter> chapter);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;

    IChapterController& _chapterController;
    Ref<IChapter> _chapter;
};

}  // namespace calverin
