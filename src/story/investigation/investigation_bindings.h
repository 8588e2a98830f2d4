// What the investigation and its notebook add to a container.
#pragma once

namespace calverin {

class IDependencyContrainer;

/// Needs only `IDependencyInjection`. Others bind `IPrepareLocationTask`, `IShowNotebookWindowTask` and
/// `ITutorialStatus`.
void BindInvestigation(IDependencyContrainer& container);

/// These need everything bound; their order is free.
void SetupInvestigationController(IDependencyContrainer& container);
void SetupNotebookController(IDependencyContrainer& container);

}  // namespace calverin
