#pragma once

namespace story {

// The numbers by which rules, layout, pictures and texts refer to each other.
using ViewId = int;
using LinkId = int;
using PictureId = int;
using MessageId = int;
using ObjectiveId = int;
using HintId = int;

constexpr ViewId startView = 1547;
constexpr ViewId endView = 2392;

} // namespace story
