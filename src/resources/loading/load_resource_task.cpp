/*
 * Loads one cached resource in a way chosen by its asset type. Texts, some images, videos and
 * level files go through loads that report to a callback, while the other supported types are
 * looked up at once in what the resource controller holds. Whatever is found goes to
 * `OnLoadComplete`, so both ways finish alike. Level files take one step more: their bytes are
 * parsed by a child task before the result is passed on.
 */
#include "resources/loading/load_resource_task.h"

#include "localization/lang.h"
#include "resources/loading/deserializator.h"
#include "resources/loading/resource_task_factory.h"
#include "resources/path_resolver.h"

namespace calverin {

LoadResourceTask::LoadResourceTask(const Ref<IAnyResource>& resource, IResourceController& resourceController,
                                   IPathResolver& pathResolver, IResourceTaskFactory& taskFactory)
    : DomainTask(resource),
      _resourceController(resourceController),
      _pathResolver(pathResolver),
      _taskFactory(taskFactory) {
    // An asset without a type is refused on construction. Other types that cannot be loaded pass
    // here and fail only when the task runs, in the `default` case of `LoadModel`. The resource
    // itself must not be null, as it is read without a check.
    if (resource->asset().type() == AssetType::None) {
        throw ArgumentException("Can't load resource without type", "resource");
    }
}

void LoadResourceTask::LoadModel() {
    const Asset& asset = model()->asset();
    const std::string path = _pathResolver.GetPath(asset);
    const auto onLoaded = Bind<&LoadResourceTask::OnLoadComplete>(this);

    switch (asset.type()) {
        case AssetType::Script:
        case AssetType::LocalizationFile:
        case AssetType::OriginComicsData:
            return _resourceController.LoadText(path, onLoaded);
        case AssetType::BoosterImage:
        case AssetType::NewspaperLogo:
        case AssetType::OriginComicsPageImage:
        case AssetType::KeyPointComicsPageImage:
            return _resourceController.LoadSprite(path, onLoaded);
        case AssetType::VideoClip:
            return _resourceController.LoadVideoClip(path, onLoaded);
        case AssetType::LevelData:
            // The bytes are not yet the resource's data, so they go to a callback of their own
            // instead of `onLoaded`.
            return _resourceController.LoadBinary(path, Bind<&LoadResourceTask::OnLevelBytesLoaded>(this));

        case AssetType::MissionIcon:
        case AssetType::NextChapterMission:
        case AssetType::ChapterCover:
        case AssetType::CoinPackIcon:
        case AssetType::GameBackground:
        case AssetType::GoalIcon:
        case AssetType::Icon:
        case AssetType::PrizeIcon:
        case AssetType::NewspaperArticleImage:
        case AssetType::ComboIcon:
        case AssetType::TimerWindowCharacterImage:
        case AssetType::CustomizeIcon:
            // The lookup answers immediately, so the task can end before `LoadModel` returns.
            return CompleteOrFail(_resourceController.GetSprite(path, asset, asset.seasonChapter()),
                                  Concat("Load asset <", asset, "> from resources failed. Path: ", path));
        case AssetType::AudioClip:
            return CompleteOrFail(
                _resourceController.GetAudio(path, asset),
                Concat("Load resource failed: no held bundle has the audio clip <", asset, ">. Path: ", path));
        case AssetType::UILocalizedImage:
        case AssetType::LocalizedSprite:
            return LoadLocalizedSprite(asset, path);

        default:
            // A new asset type ends here until it is added to one of the cases above.
            FailWith(ResourceErrorCode::INVALID_RESOURCE,
                     Concat("Resource type ", asset.type(), " not supported for load."),
                     Lang::resourceErrorLoadUnsupportedMsg);
    }
}

void LoadResourceTask::FailOnLoadFailed(const Ref<Error>& parentError) {
    // Only the error itself is tested, not its causes: a web request error gives
    // `ENGINE_WEB_REQUEST_ERROR`, but another error that merely wraps one gives `LOAD_FAILED`. The
    // parent error is attached in both cases.
    if (ErrorExtension::IsWebRequestError(parentError, /*recursive=*/false)) {
        FailWith(ResourceErrorCode::ENGINE_WEB_REQUEST_ERROR, "Load resources failed because of web request error",
                 Lang::resourceErrorLoadFailedMsg, parentError, model());
    } else {
        FailWith(ResourceErrorCode::LOAD_FAILED, "Load resource failed", Lang::resourceErrorLoadFailedMsg, parentError,
                 model());
    }
}

void LoadResourceTask::LoadLocalizedSprite(const Asset& asset, std::string_view path) {
    // The details must be of this type, which is why only the two localized sprite types lead
    // here. `path` leads to the atlas, and `spriteName` picks the sprite within it.
    const auto& sheet = asset.details<SpriteInLocalizedSheetAsset>();
    CompleteOrFail(_resourceController.GetSpriteFromAtlas(sheet.spriteName, path),
                   Concat("Load localized sprite ", asset.GetFullName(_resourceController.resourceVariant()), " from ",
                          sheet.atlasSubPath, " failed"));
}

// Wraps found data in a successful result, so that it takes the same route as a finished web load.
// Missing data fails the task directly, without `FailOnLoadFailed`, because there is no parent
// error to examine.
void LoadResourceTask::CompleteOrFail(const ResultData& found, std::string descriptionIfMissing) {
    if (found) {
        OnLoadComplete(Result::Success(found));
    } else {
        FailWith(ResourceErrorCode::LOAD_FAILED, std::move(descriptionIfMissing), Lang::resourceErrorLoadFailedMsg);
    }
}

void LoadResourceTask::OnLevelBytesLoaded(const ResultOf<std::string>& bytes) {
    // An error is passed on unchanged and handled like that of any other load. Bytes that arrive
    // when the task is no longer working are dropped, and no parser is started for them.
    if (bytes.error()) {
        OnLoadComplete(bytes);
    } else if (isWorkingPhase()) {
        ExecuteChildTask(_taskFactory.CreateLevelDataParser(bytes.value()),
                         Bind<&LoadResourceTask::OnLoadComplete>(this));
    }
}

DeserializeParseTask::DeserializeParseTask(Ref<IDeserializator> deserializator, std::string inputData)
    : _deserializator(Require(std::move(deserializator), "deserializator")), _inputData(std::move(inputData)) {}

void DeserializeParseTask::DoExecute() {
    // Declared outside the `try` so that `Succeed` can stay outside too; a `FormatException`
    // thrown while the result is being handled is then not taken for a parse failure.
    ResultData level;
    try {
        level = _deserializator->Deserialize(_inputData);
    } catch (const FormatException& exception) {
        // Only a `FormatException` becomes `PARSE_FAILED`; other exceptions leave this method.
        FailWith(ResourceErrorCode::PARSE_FAILED, Concat("Deserialization failed: ", exception),
                 Lang::resourceErrorParseFailedFailedMsg);
        return;
    }
    Succeed(std::move(level));
}

void DeserializeParseTask::DoManagedDispose() {
    _deserializator = nullptr;
    // Swapping with an empty string gives the buffer away to be freed, whereas `clear` may keep
    // its capacity.
    std::string().swap(_inputData);
    ResourceTask::DoManagedDispose();
}

}  // namespace calverin
