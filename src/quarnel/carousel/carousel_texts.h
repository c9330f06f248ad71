#pragma once

#include <string>

namespace quarnel {

/// The words on the carousel and its popups, in the current language.
struct CarouselTexts {
    std::string title;
    std::string tapForInfo;
    std::string facebook;
    std::string restart;
    std::string exit;

    std::string getFull;
    std::string getLite;
    std::string playNextPart;
    std::string readNextPart;
    std::string previousGame;
    std::string nextGame;

    std::string endTitle;
    std::string endMessage;
    std::string endButton1;
    std::string endButton2;
    std::string moreGames;
};

} // namespace quarnel
