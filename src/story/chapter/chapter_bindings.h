// What chapters and locations add to a container.
#pragma once

namespace calverin {

class IDependencyContrainer;

/// Needs only `IDependencyInjection`: the tasks fetch their collaborators when they are made.
void BindChapters(IDependencyContrainer& container);

/// Needs `IWindowController`.
void SetupChapterController(IDependencyContrainer& container);
void SetupLocationController(IDependencyContrainer& container);

}  // namespace calverin
