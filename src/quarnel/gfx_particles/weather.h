#pragma once

#include <string>
#include <string_view>

namespace story {
class GameState;
}

namespace quarnel {

class Errors;
struct Features;

/// The weather, which is two flags of the saved game. It shows from the next redraw on, in the views of a weather row.
class Weather {
public:
    Weather(const Features& features, story::GameState& state, Errors& errors)
        : features_(features), state_(state), errors_(errors) {}

    /// "raining", "snowing", or empty for none.
    [[nodiscard]] std::string weatherCurrent() const;
    [[nodiscard]] bool weatherIsOn() const { return !weatherCurrent().empty(); }

    void weatherChange(std::string_view name);
    void weatherChangetoRainning() { weatherChange("raining"); }
    void weatherChangetoSnowing() { weatherChange("snowing"); }
    void weatherOff() { weatherChange({}); }
    /// Brings back the last weather that was on.
    void weatherOn();

private:
    const Features& features_;
    story::GameState& state_;
    Errors& errors_;
};

} // namespace quarnel
