// Takes the place of the location camera's controller: it counts the free-movement locks that are held and the releases
// that held nothing, and makes moves to a view that run until the test ends them; nothing else is asked of it.
#pragma once

#include "game_harness/task_fixtures.h"
#include "story/camera/camera_controller.h"

namespace calverin {

class CameraStandIn final : public Controller, public ICameraController {
public:
    bool isDefaultZoom() const override { return true; }
    Vec2 GetMoveCoords(Vec2 coords, float) const override { return coords; }
    bool IsViewInScreenRect(const IIsoView&, float, float) const override { return true; }
    /// As the camera does, it ignores a release by an owner that holds nothing, but counts it.
    void ToggleFreeMovement(const HoldKey& owner, bool enable) override {
        if (!enable) {
            _holder.Capture(owner);
            ++locks;
        } else if (_holder.IsCaptured(owner)) {
            _holder.Release(owner);
            --locks;
        } else {
            ++unheldReleases;
        }
    }
    Ref<ITask> CreateCameraMoveToView(std::string, float, float, float, bool) override {
        move = Make<ScriptedTask>();
        move->onExecute = [] {};
        return move;
    }
    Ref<ITask> CreateCameraMoveToViewBySpeed(std::string, float, float, bool) override {
        throw NotImplementedException();
    }
    Ref<ITask> CreateCameraMove(const Vec3&, float) override { throw NotImplementedException(); }
    Ref<ITask> CreateCameraZoom(float, float, bool, std::optional<Vec3>) override { throw NotImplementedException(); }
    Ref<ITask> CreateShakeCamera(float, float, int, bool, bool, std::string) override {
        throw NotImplementedException();
    }

    /// Held now: locks less releases.
    int locks = 0;
    /// Releases by an owner that held nothing: what a caller gives back without having taken it.
    int unheldReleases = 0;
    Ref<ScriptedTask> move;

private:
    LogSection defaultLogSection() const override { return LogSection::Camera; }

    Holder _holder;
};

}  // namespace calverin
