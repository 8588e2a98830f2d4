// The set-ups that need more than their own subsystem can name: something of the start scene, or of a subsystem above.
#pragma once

namespace calverin {

class IDependencyContrainer;
class InitReferenceProvider;

void ConnectAudio(IDependencyContrainer& container);
void ConnectDiagnostics(IDependencyContrainer& container);
void ConnectInput(IDependencyContrainer& container, const InitReferenceProvider& references);
void ConnectLevelFollowUps(IDependencyContrainer& container);
void ConnectLocationHud(IDependencyContrainer& container);
void ConnectNotifications(IDependencyContrainer& container);
void ConnectUI(IDependencyContrainer& container, const InitReferenceProvider& references);
void ConnectUserActivity(IDependencyContrainer& container);

}  // namespace calverin
