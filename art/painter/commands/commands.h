#pragma once

#include "commands/arguments.h"

// Each command returns whether all went well.
namespace painter {

bool listModels(const Arguments&);
bool showModels(const Arguments&);
bool paintItems(const Arguments&);

} // namespace painter
