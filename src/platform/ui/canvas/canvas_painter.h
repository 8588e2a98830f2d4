// The walk through a canvas that submits its graphics.
#pragma once

namespace platform {

class Camera;
class Canvas;
class DrawList;

/// Draws what the camera sees of the canvas, leaving out the nested canvases that sort themselves.
void PaintCanvas(const Canvas& canvas, DrawList& list, const Camera& camera);

}  // namespace platform
