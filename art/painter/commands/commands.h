#pragma once

#include "commands/arguments.h"

// Each command returns whether all went well.
namespace painter {

bool listModels(const Arguments&);
bool showModels(const Arguments&);
bool paintItems(const Arguments&);

bool listStates(const Arguments&);
bool showViews(const Arguments&);
bool showViewSheet(const Arguments&);
bool paintStills(const Arguments&);

bool paintViews(const Arguments&);
bool proveViews(const Arguments&);
bool paintHints(const Arguments&);

} // namespace painter
