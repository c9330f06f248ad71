/*
 * Checks how configuration text from the server is split into pairs and which fault is found in it
 * first. `faultOf` runs both steps, splitServerString and then findConfigFault, and returns an
 * empty string when the configuration is accepted. Checking the server key can be skipped, which
 * lets the later tests try single values without working out a key for each.
 */
#include "quarnel/backbone/config_text.h"

#include "quarnel/backbone/keys.h"

#include <gtest/gtest.h>

namespace quarnel {
namespace {

const ServerSettings server;

std::string faultOf(const std::string& text, ServerKeyCheck keyCheck = ServerKeyCheck::required) {
    return findConfigFault(splitServerString(text), server, keyCheck).value_or("");
}

TEST(ConfigText, SkipsEmptyPiecesAndLetsTheLastValueWin) {
    // Empty parts between equals signs are skipped as well: "b=2=3" keeps the last value, "=f==g"
    // becomes f and g, and "c", "d=" and "=e" are dropped for want of a second part. The blank in
    // " 4" is kept.
    EXPECT_EQ(splitServerString(":a=1::b=2=3:c:d=:=e:a= 4:=f==g"), (ConfigPairs{{"a", " 4"}, {"b", "3"}, {"f", "g"}}));
}

// Both keys were worked out apart from the game, as a server would.
TEST(ConfigText, KeysAgreeWithTheServers) {
    EXPECT_EQ(faultOf("lower=x:NEW_SERVER_CONFIG=7:NEW_SERVER_CONFIG_KEY=E395C1:NEWSLIST_SEC_DELTA=45"), "");
    EXPECT_EQ(generateDataKey("zip bytes", server.dataKey), "DC8D02");
}

TEST(ConfigText, RejectsAConfigurationWithoutVersionOrTrueKey) {
    // These pairs are valid, so a fault can only come from the version, the error code or the key
    // in front of them.
    const std::string rest = ":NEWSLIST_SEC_DELTA=45:lower=x";
    // The version must be a plain whole number: 9223372036854775808 is one more than a signed
    // 64-bit integer holds, and -9007199254740993 lies beyond the whole numbers that a double
    // represents exactly. An error code is reported before a missing key. The key is compared with
    // regard to case and length, and one added pair makes it wrong.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"NEW_SERVER_CONFIG=7.0", "Server data not parse-able."},
        {"NEW_SERVER_CONFIG=+7", "Server data not parse-able."},
        {"NEW_SERVER_CONFIG=-", "Server data not parse-able."},
        {"NEW_SERVER_CONFIG=9223372036854775808", "Server data not parse-able."},
        {"NEW_SERVER_CONFIG=-9007199254740993", "Server data not parse-able."},
        {"NEW_SERVER_CONFIG=7:ERROR=x", "Contains an error code."},
        {"NEW_SERVER_CONFIG=-7", "Server data has no key."},
        {"NEW_SERVER_CONFIG=7:NEW_SERVER_CONFIG_KEY=e395c1", "Invalid server key."},
        {"NEW_SERVER_CONFIG=7:NEW_SERVER_CONFIG_KEY=E395C1A", "Invalid server key."},
        {"NEW_SERVER_CONFIG=7:NEW_SERVER_CONFIG_KEY=E395C1:added=1", "Invalid server key."},
    };
    for (const auto& [text, fault] : cases)
        EXPECT_EQ(faultOf(text + rest), fault) << text;
}

TEST(ConfigText, ChecksEveryKnownKeyAndNamesTheFirstFault) {
    // Faults do not follow the order of the text: CAROUSEL_ID is named although NEWSLIST_ID comes
    // first and is wrong too. For the two advert frequencies, both must be numbers before either
    // range is checked. 18446744073709551646 is 2^64 + 30, which would pass as 30 if it wrapped
    // around. TYPEINT and TYPEBOOL are prefixes whose values are checked for form alone, so
    // integers of any length shown here are accepted.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"NEWSLIST_SEC_DELTA=0:AD_FREQUENCY_INITIAL=5000:AD_FREQUENCY_ONGOING=3600000:AD_FREQUENCY_NEWS=100", ""},
        {"NEWSLIST_SEC_DELTA=3600:AD_NETWORK_PRILIST=a>b:AD_VUNGLE_AS_HINT_INCENTIVE=TRUE:TYPEINT1=-007:TYPEBOOL=0",
         ""},
        {"TYPEINTa=9007199254740993:TYPEINTb=-99999999999999999999999999", ""},
        {"NEWSLIST_ID=a_b:CAROUSEL_ID=../x", "CAROUSEL_ID mustbe alphanumeric"},
        {"CAROUSEL_ID=c1", "CAROUSEL_ID_KEY empty in invalid syntax/size."},
        {"NEWSLIST_ID=né:NEWSLIST_ID_KEY=ABCDEF", "NEWSLIST_ID mustbe alphanumeric"},
        {"NEWSLIST_ID=n1:NEWSLIST_ID_KEY=ABCDE", "NEWSLIST_ID_KEY empty in invalid syntax/size."},
        {"NEWSLIST_SEC_DELTA=1e2", "NEWSLIST_SEC_DELTA is not a number."},
        {"NEWSLIST_SEC_DELTA=3601", "NEWSLIST_SEC_DELTA this number is out or range."},
        {"NEWSLIST_SEC_DELTA=-1", "NEWSLIST_SEC_DELTA this number is out or range."},
        {"NEWSLIST_SEC_DELTA=18446744073709551646", "NEWSLIST_SEC_DELTA this number is out or range."},
        {"AD_FREQUENCY_INITIAL=1", "AD_FREQUENCY_ONGOING is not a number."},
        {"AD_FREQUENCY_INITIAL=4999:AD_FREQUENCY_ONGOING=1", "AD_FREQUENCY_INITIAL this number is out or range."},
        {"AD_FREQUENCY_NEWS=101", "AD_FREQUENCY_NEWS this number is out or range."},
        {"AD_NETWORK_PRILIST=A", "AD_NETWORK_PRILIST is not a matching what we expect."},
        {"AD_REVMOB_ENABLE_NATIVEBUTTON=true",
         "AD_REVMOB_ENABLE_NATIVEBUTTON is not a matching what we expect (TRUE or FALSE - case sensative)."},
        {"TYPEINTx=1.5", "TYPEINTx is not a valid int."},
        {"TYPEBOOLx=2", "TYPEBOOLx is not a valid bool."},
    };
    // The key "x" is a mere filler, which passes because the key check is skipped.
    for (const auto& [text, fault] : cases)
        EXPECT_EQ(faultOf("NEW_SERVER_CONFIG=1:NEW_SERVER_CONFIG_KEY=x:" + text, ServerKeyCheck::skipped), fault)
            << text;
}

} // namespace
} // namespace quarnel
