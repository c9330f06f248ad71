#pragma once

#include "story/rules/view.h"

#include <map>

namespace story {

/// The views of all areas.
class Yard {
public:
    /// What an area's source adds its views to.
    class Area {
    public:
        Area(Yard& yard, std::string_view name) : yard_(yard), name_(name) {}

        /// Throws std::logic_error for an id that is taken.
        ViewBuilder view(ViewId id);

    private:
        Yard& yard_;
        std::string_view name_;
    };

    Yard();

    [[nodiscard]] const View* find(ViewId id) const;
    [[nodiscard]] const std::map<ViewId, View>& views() const { return views_; }

    /// The names of the areas, in the order in which the story comes to them.
    [[nodiscard]] const std::vector<std::string_view>& areas() const { return areas_; }

private:
    std::map<ViewId, View> views_;
    std::vector<std::string_view> areas_;
};

} // namespace story
