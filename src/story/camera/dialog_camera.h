// The camera of a conversation: as each line shows, once the story's own move of the camera has come to rest, it
// glides from the story's view to the one that frames the speaker and the others who speak in the conversation between
// the letterbox's lines, and stops wherever anything else moves the camera meanwhile; at the conversation's end it
// glides back.
#pragma once

#include "base/object.h"
#include "platform/scene/routine.h"

namespace calverin {

class DialogLine;
class IDialogPanelView;
class ISceneViewController;

namespace DialogCamera {

/// Run for as long as the line shows; a line that the player taps on before it ends leaves the camera where it is. The
/// head of a speaker in the room, under a cloud or not, keeps clear of the balloon, the portraits and the name plates.
/// On a screen of a new size the line is framed again, from the story's view at the zoom that the camera keeps.
Routine FrameLine(ISceneViewController& sceneViewController, Ref<IDialogPanelView> panel, Ref<DialogLine> line);

/// Run as a conversation ends: where the camera still stands as its framing left it, it glides back to the story's own
/// view and zoom, where the story would have it and a return to the location puts it. The conversation's end waits for
/// the glide, however long the way back.
Routine ReturnToStory(ISceneViewController& sceneViewController);

}  // namespace DialogCamera

}  // namespace calverin
