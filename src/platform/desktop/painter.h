#pragma once

#include "platform/desktop/picture_library.h"
#include "platform/transform.h"

namespace platform {

class Canvas;
class Stage;
class Typesetter;

enum class Painted { wholly, partly };

/// Turns the stage into calls on a canvas, and keeps the bitmaps that it needs for that from one frame to the next.
class Painter {
public:
    Painter(const Stage& stage, Typesetter& typesetter, Log& log);

    /// Pictures that could not be decoded by the deadline are left out, and want another frame.
    Painted paint(Canvas& canvas, const Transform& stageToPixels,
                  PictureLibrary::Deadline deadline = PictureLibrary::Deadline::max());

private:
    const Stage& stage_;
    Typesetter& typesetter_;
    BitmapCache cache_;
    PictureLibrary pictures_;
};

} // namespace platform
