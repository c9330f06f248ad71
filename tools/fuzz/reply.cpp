#include "fuzz.h"
#include "support/services_rig.h"

// The server's reply, as it comes and with a valid key, which no fuzzer would guess.
void feed(const std::string& input) {
    for (const support::RigOptions& options : {support::RigOptions(), support::inTestConfigMode()}) {
        support::ServicesRig rig(options);
        rig.receive(input);
        rig.receive(rig.withServerKey(input));
        rig.advance(1000);
        rig.services.serverConfig.processServerConfigInDatabase();
        rig.services.news.newsShowIfEnoughTimeHasPassed();
    }
}
