#pragma once

// Everything that modelling needs.
#include "model/catalogue.h"
#include "model/random.h"
#include "model/sculpt.h"
#include "model/shapes.h"

#include <array>
#include <optional>
