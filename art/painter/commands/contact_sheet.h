#pragma once

#include "commands/arguments.h"
#include "model/image.h"

namespace painter {

struct Frame {
    std::string label;
    Image image;
};

/// The number of columns in which this many frames make a sheet of a handy shape.
int sheetColumns(std::size_t frames);

/// Writes a picture among the previews and prints its path.
void showPicture(const Image&, const std::string& name, const Arguments&);

/// Lays equally large frames out under their labels, and shows that.
void showSheet(const std::vector<Frame>&, const std::string& name, const Arguments&);

} // namespace painter
