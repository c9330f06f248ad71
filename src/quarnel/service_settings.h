#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace quarnel {

/// How a six-character key is drawn from a salted MD5 digest.
struct KeyRecipe {
    std::string firstSalt;
    std::string secondSalt;
    /// Places in the digest's 32 hex digits, counted from 1.
    std::array<std::size_t, 6> positions;
};

/// Where the maker's server is and what the game shares with it: see docs/server.md. Never log the shared values.
struct ServerSettings {
    /// "https://<host>/backbone/". While it is empty, nothing leaves the machine.
    std::string location;
    /// When off no reports are sent, but a stored configuration and its packages still apply.
    bool reportsEnabled = true;
    std::array<int, 2> requestKeyBounds{738211, 904673};
    KeyRecipe serverKey{"m0thL4mpW1ck", "Cr4nkC4seG4sk3t7", {5, 27, 12, 2, 31, 18}};
    KeyRecipe dataKey{"Sp4nn3r", "T1nd3rB0x42", {9, 3, 22, 30, 14, 7}};
    std::string keyGenerationTrigger = "271828";
};

/// The maker's pages and addresses.
struct LinkSettings {
    std::string webDomain = "tindermoth.example";
    std::string facebook = "https://facebook.example/tindermoth";
    std::string twitter = "https://twitter.example/tindermoth";
    std::string supportAddress = "support@tindermoth.example";
    /// What goes with a shared snapshot.
    std::string twitterHandle = "@tindermoth";
    std::string shareLink = "https://tindermoth.example/torquemoor";
    /// Where the store and rating popups lead. The game's ids are added as a query.
    std::string storePage = "https://store.tindermoth.example/app";
    /// All the maker's games, in each store that has such a page.
    std::string googleCatalogue = "https://google.store.example/search?q=pub:Tindermoth";
    std::string amazonCatalogue = "https://amazon.store.example/makers/tindermoth";
    std::string appleCatalogue = "https://apple.store.example/tindermoth";
    std::string samsungCatalogue = "https://samsung.store.example/sellers/tindermoth";
    std::string windowsCatalogue = "ms-windows-store:search?publisher=Tindermoth";

    [[nodiscard]] std::string website() const { return "https://" + webDomain + "/"; }
    [[nodiscard]] std::string survey() const { return website() + "survey"; }
};

/// What the stores call one edition of a game. An id is empty where that edition is not sold.
struct StoreIds {
    std::string androidAppPackageName;
    std::string iOSAppId;
    std::string nookAppEAN;
    std::string windowsAppId;

    bool operator==(const StoreIds&) const = default;
};

/// This game in the stores.
struct StoreSettings {
    StoreIds full{"com.example.tindermoth.vorl", "9900000100", "2990000001009", "7e2d0100-5c1a-4b6e-9f30-0000000000f1"};
    StoreIds lite{"com.example.tindermoth.vorl.lite", "9900000101", "2990000001016",
                  "7e2d0101-5c1a-4b6e-9f30-0000000000f1"};
    /// The store's game service issues these when the game is registered, one for each achievement in turn.
    std::array<std::string, 15> googleAchievementIds{
        "TorquemoorTrophy01", "TorquemoorTrophy02", "TorquemoorTrophy03", "TorquemoorTrophy04", "TorquemoorTrophy05",
        "TorquemoorTrophy06", "TorquemoorTrophy07", "TorquemoorTrophy08", "TorquemoorTrophy09", "TorquemoorTrophy10",
        "TorquemoorTrophy11", "TorquemoorTrophy12", "TorquemoorTrophy13", "TorquemoorTrophy14", "TorquemoorTrophy15"};
};

} // namespace quarnel
