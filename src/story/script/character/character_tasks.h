// The tasks that change who the player plays, and what the assistant is called.
#pragma once

#include "core/feature/factory.h"

namespace calverin {

class IPlayer;
class ITask;
class IUIInputNameWindow;

class CharacterTaskFactory final : public FactoryByDependencyInjection {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    Ref<ITask> CreateChangePlayerCharacter(std::string characterUid);
    Ref<ITask> CreateShowCharacterInputNameWindow(Ref<IPlayer> player, const Ref<IUIInputNameWindow>& window,
                                                  bool isCancellable);
};

}  // namespace calverin
