#pragma once

#include "quarnel/carousel/carousel_texts.h"
#include "quarnel/carousel/icon_cycle.h"

namespace quarnel {

/// The popup that presents one game of the carousel: its icon, its words, two ways to the store, and ways to the games
/// on either side. The cycle rests while it is open.
class Showcase {
public:
    enum class Button { top, bottom };

    struct Handlers {
        /// Called for every press on the showcase, before anything else.
        std::function<void()> onClick;
        std::function<void(const CarouselGame&, Button)> onStoreButton;
    };

    Showcase(platform::Stage& stage, std::string_view background, const CarouselTexts& texts,
             std::span<const CarouselGame> games, IconCycle& cycle, Handlers handlers);

    [[nodiscard]] bool isOpen() const { return shown_.has_value(); }
    void showcaseGame(std::size_t index);
    void close();

private:
    /// Something that is hidden until it is first raised, and that fades in and out from then on.
    struct Piece {
        platform::DisplayObject object;
        platform::Milliseconds fadeInTime;
        float fullAlpha;
    };
    /// From the bottom up.
    using Pieces = std::vector<Piece>;

    static platform::DisplayObject& add(Pieces& pieces, platform::DisplayObject object,
                                        platform::Milliseconds fadeInTime);
    static void raise(Pieces& pieces);
    static void fadeOut(Pieces& pieces, platform::Milliseconds time);

    void buildFrame(std::string_view background, const CarouselTexts& texts);
    Pieces buildPage(const CarouselGame& game, const CarouselTexts& texts);
    void whileOpen(platform::DisplayObject& area, std::function<void()> action);
    void turnTo(std::size_t index);

    platform::Stage& stage_;
    std::span<const CarouselGame> games_;
    IconCycle& cycle_;
    Handlers handlers_;
    platform::DisplayObject mask_;
    Pieces frame_;
    std::vector<Pieces> pages_;
    std::optional<std::size_t> shown_;
    platform::Timer turning_;
};

} // namespace quarnel
