#pragma once

#include "platform/dialogs.h"

namespace platform {

/// Builds what an alert looks like: a steel plate with a hazard stripe on a dimmed screen, above everything else.
/// `onPress` gets the index of a button that was pressed and let go.
DisplayObject makeAlertPanel(Stage& stage, const Alert& alert, const std::function<void(std::size_t)>& onPress);

} // namespace platform
