#pragma once

#include <string>
#include <string_view>

namespace story {
class GameState;
}

namespace quarnel {

class Host;
struct Features;

/// The weather, which is two flags of the saved game. It shows from the next redraw on, in the views of a weather row.
class Weather {
public:
    Weather(const Features& features, story::GameState& state, Host& host)
        : features_(features), state_(state), host_(host) {}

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
    Host& host_;
};

} // namespace quarnel
